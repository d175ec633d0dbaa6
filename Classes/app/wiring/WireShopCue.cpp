// The table's ways into the cue windows of the shop.
#include "app/Wiring.h"
#include "desk/ports/CueShopPort.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "framework/ui/modal/ModalManager.h"
#include "shop/cues/CueDialogs.h"

namespace {

struct CueShopAdapter final : CueShopPort {
  void ShowRepirDamaged(int cueId) override { ModalManager::getInstance()->AddModalLayer(RepirDamaged::create(cueId)); }
  void ShowMyCues() override {}
  void ShowCueStore() override {}
};

}  // namespace

void WireShopCue(LaunchSteps& /*steps*/) { Port<CueShopPort>::Wire(&engine::Immortal<CueShopAdapter>()); }
