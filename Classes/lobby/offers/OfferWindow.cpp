/*
 * Gives the coin windows their common frame, texts and buttons. BuildBox has to come first in a
 * subclass's Init, because it creates the box and the menu that the other methods use and sets the
 * anchor for ShowWord. Buttons added here share one handler.
 */
#include "lobby/offers/OfferWindow.h"

#include "framework/ui/UiKit.h"
#include "lobby/login/LoginParts.h"

using namespace engine;

void OfferWindow::BuildBox(std::string_view picture, Size size, Vec2 wordAnchor) {
  ModalLayerEx::Init();
  addListFile("NormalTex.bundle/FaceBookOther/FaceBookOther.plist");
  wordAnchor_ = wordAnchor;
  box_ = Add<NineSlice>({.at = DesignCenter(), .z = 1}, picture, size, Rect(20, 20, 178, 178));
  menu_ = box_->Add<Menu>({.z = 2});
}

Label* OfferWindow::ShowWord(Node& parent, const Word& word) const {
  const TextStyle style{.font = LocFont(),
                        .size = word.size,
                        .color = word.color,
                        .shadow = {word.shadow ? color::kBlack : color::kClear},
                        .align = Align::Center,
                        .maxWidth = word.width};
  return parent.Add<Label>({.at = word.at, .z = 5, .anchor = wordAnchor_}, Loc(word.key), style);
}

MenuItem* OfferWindow::AddButton(const Placement& placement, Ref<Node> normal, Ref<Node> pressed) {
  return menu_->Add<MenuItem>(placement, normal, pressed, Ref<Node>(), ButtonHandler());
}

void OfferWindow::AddCloseButton(Vec2 position, int tag) {
  login::AddCloseButton(*menu_, position, ButtonHandler())->SetTag(tag);
}

// Every button plays the click sound and then reaches the subclass's BtMenuCallBack, which tells
// buttons apart by tag. The handler holds a plain `this`, so it must not outlive the window.
Handler<MenuItem> OfferWindow::ButtonHandler() {
  return [this](MenuItem& button) {
    PlayButtonSound();
    BtMenuCallBack(button);
  };
}
