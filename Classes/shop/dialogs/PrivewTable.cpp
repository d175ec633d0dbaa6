/*
 * Shows the cloth of one table, centred on the screen, in a layer that drops in.
 */
#include "shop/dialogs/PrivewTable.h"

#include "engine/render/FrameCache.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"

using namespace engine;

Ref<PrivewTable> PrivewTable::create(int tableId) { return Create<PrivewTable>(tableId); }

bool PrivewTable::Init() {
  if (!ModalLayerEx::Init()) return false;
  SetLayerType(LayerAppearType::Drop);
  SetName(kName);
  // A table without a picture still gets its layer, which then holds no cloth.
  if (const std::string cloth = JxTool::GetDeskResFileName(tableId_); HasPicture(cloth)) {
    Add<Sprite>({.at = DesignCenter(), .name = "PrivewTableCloth", .scale = 0.95f}, addImgFile(cloth));
  }
  return true;
}
