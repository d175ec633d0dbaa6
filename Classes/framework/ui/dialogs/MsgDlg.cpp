/*
 * Lays out a message box with one or two buttons and puts it under a tag in ModalManager. In init
 * the height of the text sets the box, and the bottom edge of the box then places text and
 * buttons. The second button comes later through SetOtherBt, which needs the menu and the first
 * button that init made. AddButton wraps each callback so that it is skipped once the box is
 * hiding.
 */
#include "framework/ui/dialogs/MsgDlg.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/config/Shortcuts.h"
#include "framework/ui/dialogs/DialogParts.h"
#include "framework/ui/modal/ModalManager.h"

using namespace engine;

namespace {

constexpr Size kSmallestBox{480, 180};
constexpr float kTextWidth = 444;
constexpr float kTextPadding = 6;
constexpr float kTopMargin = 30;
constexpr float kButtonBand = 96;
constexpr Size kButtonSize{160, 70};
constexpr float kButtonSpread = 100;
constexpr float kFontSize = 24;
// The captions of a button that leaves things as they were.
constexpr std::string_view kCancelKeys[] = {"KEY_MSGBOX_CANCLE", "KEY_MSG_CONTINUE"};

}  // namespace

MsgDlg* MsgDlg::ShowMsgDlg(std::string_view tag, std::string_view text, std::string_view buttonText, Callback callback,
                           bool plain) {
  ModalManager* manager = ModalManager::getInstance();
  if (manager->GetModalLayer(tag)) return nullptr;
  const auto dialog = Create<MsgDlg>();
  dialog->init(text, buttonText, std::move(callback), plain);
  manager->AddModalLayer(dialog, std::string(tag));
  return manager->Find<MsgDlg>(tag);
}

MsgDlg* MsgDlg::ShowMsgDlg(std::string_view tag, std::string_view text, std::string_view buttonText, Callback callback,
                           std::string_view secondText, Callback secondCallback, bool plain) {
  MsgDlg* dialog = ShowMsgDlg(tag, text, buttonText, std::move(callback), plain);
  // Null means the tag was taken or the manager did not keep the box; the second callback is then
  // dropped.
  if (dialog) dialog->SetOtherBt(secondText, std::move(secondCallback));
  return dialog;
}

void MsgDlg::init(std::string_view text, std::string_view buttonText, Callback callback, bool plain) {
  SetLayerType(LayerAppearType::Drop);
  // Added without a place, since its height has to be known before the box can be sized.
  auto* label =
      Add<Label>({}, DialogText(text, plain),
                 TextStyle{.font = LocFont(), .size = kFontSize, .align = Align::Center, .box = {kTextWidth, 0}});
  const float textHeight = label->GetHeight() + kTextPadding;
  // Text 40 high makes 46 + 30 + 96 = 172, so the box stays at 180; text 100 high makes 232.
  const Size box(kSmallestBox.width, std::max(textHeight + kTopMargin + kButtonBand, kSmallestBox.height));
  const Vec2 bottom = DesignCenter() - Vec2(0, box.height / 2);
  AddDialogBackground(*this, DesignCenter(), box);
  label->SetPosition(bottom + Vec2(0, kButtonBand + textHeight / 2));
  // The menu sits in the middle of the button band, so button positions are offsets from there: a
  // pair stands at -100 and 100.
  menu_ = Add<Menu>({.at = bottom + Vec2(0, kButtonBand / 2)});
  mainButton_ =
      AddButton("Common_Bt_Yellow1_Normal.png", "Common_Bt_Yellow1_Press.png", buttonText, std::move(callback));
}

void MsgDlg::SetOtherBt(std::string_view buttonText, Callback callback) {
  // A further call replaces the earlier second button instead of adding a third.
  menu_->RemoveChild(secondButton_);
  secondButton_ =
      AddButton("Common_Bt_Green1_Normal.png", "Common_Bt_Green1_Press.png", buttonText, std::move(callback));
  mainButton_->SetX(-kButtonSpread);
  secondButton_->SetX(kButtonSpread);
}

MenuItemSpriteEx* MsgDlg::GetButton(int index) const {
  return index == 0 ? mainButton_ : index == 1 ? secondButton_ : nullptr;
}

// A box on its way out has had its answer, and gives it once: whatever presses a button then runs nothing, and
// closes no newer box of the same tag.
MenuItemSpriteEx* MsgDlg::AddButton(std::string_view normal, std::string_view pressed, std::string_view textKey,
                                    Callback callback) {
  Callback once = [this, callback = std::move(callback)](MenuItem& button) {
    if (!IsHiding()) callback(button);
  };
  // Button captions go through Loc even when the message itself is plain.
  auto* button = menu_->AddChild(
      MenuItemSpriteEx::create(normal, pressed, "", std::move(once), kButtonSize, Loc(textKey), kFontSize));
  // Compares the key, not the translated caption, so the match does not depend on the language.
  if (std::ranges::find(kCancelKeys, textKey) != std::end(kCancelKeys)) SetBackButton(button);
  return button;
}
