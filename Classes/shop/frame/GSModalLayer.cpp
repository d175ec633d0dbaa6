/*
 * Builds a dialog frame whose parts are children of one background and are placed from its size.
 * Init creates the inner parts without positions and Update places them, so a change of the
 * background's size has to be followed by Update, as in setModelSize. The close button goes
 * through menuCallBack to the virtual closeModelLayer, so an override there changes what the
 * button does.
 */
#include "shop/frame/GSModalLayer.h"

#include "framework/ui/UiKit.h"

using namespace engine;

bool GSModalLayer::Init() {
  ModalLayerEx::Init();
  SetLayerType(LayerAppearType::Slide);
  addListFile(kSheet);
  background_ = Add<NineSlice>({.at = DesignCenter(), .name = "GSModalLayer_Bg"}, "Common_Bg_Small.png");
  titleMarker_ = background_->Add<Sprite>({.z = 1, .anchor = anchor::kLeft}, "Common_white_point.png");
  title_ = background_->Add<Label>({.z = 1, .anchor = anchor::kLeft, .name = "GSModalLayer_Title"}, "",
                                   TextStyle{.font = LocFont(), .size = 30});
  innerBackground_ = background_->Add<NineSlice>({.name = "GSModalLayer_SecBg"}, "Common_Gray_Bg.png");
  auto* menu = background_->Add<Menu>({.z = 5});
  closeButton_ = menu->Add<MenuItem>({.name = kCloseName}, "Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png",
                                     [this](MenuItem&) { menuCallBack(); });
  // Update is virtual: a subclass's override already runs here, before the subclass has added its
  // own content.
  Update();
  return true;
}

void GSModalLayer::Update() {
  // With a background of 800 by 600 the title line is at height 550, the inner background's centre
  // at (400, 270) and the close button at (750, 552).
  const Size size = background_->GetContentSize();
  titleMarker_->SetPosition({40, size.height - 50});
  title_->SetPosition({40 + titleMarker_->GetWidth() + 10, size.height - 50});
  innerBackground_->SetPosition({size.width / 2, size.height / 2 - 30});
  closeButton_->SetPosition({size.width - 50, size.height - 48});
}

void GSModalLayer::setModelSize(Size size) {
  background_->SetContentSize(size);
  Update();
}

void GSModalLayer::setSecBgSize(Size size) { innerBackground_->SetContentSize(size); }

void GSModalLayer::closeModelLayer() { ModalManager::getInstance()->RemoveModalLayer(GetName()); }

void GSModalLayer::SetTitle(std::string_view key) { title_->SetText(Loc(key)); }

void GSModalLayer::menuCallBack() {
  PlayButtonSound();
  closeModelLayer();
}
