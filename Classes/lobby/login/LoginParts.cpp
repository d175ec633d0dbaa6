/*
 * Builds the widgets that login screens have in common: a button with text and icon, a window's
 * close button, and a toast for refusals. The functions keep no state; the caller supplies the
 * look, the picture pool and the callback.
 */
#include "lobby/login/LoginParts.h"

#include "framework/ui/UiKit.h"

using namespace engine;

namespace login {

MenuItemSpriteEx::ButtonRef MakeEntryButton(const EntryButton& look, ResAutoPool& pool,
                                            MenuItemSpriteEx::Callback onPress) {
  constexpr float kTextX = 30;
  const EntryButton::Shape& shape = look.shape;
  const float middle = shape.size.height / 2;
  const auto content = Create<Node>();
  const auto* icon = content->Add<Sprite>({.at = {look.iconX, middle}, .scale = shape.iconScale},
                                          pool.addImgFile(std::string(look.icon)));
  // The text may run from x = 30 to the icon's left edge, so the icon has to be placed and scaled
  // first. An icon whose edge is at 180 leaves 150 for the text.
  const Size room(icon->GetBoundingBox().x - kTextX, shape.fontSize * kLineHeight + 2);
  content->Add<Label>({.at = {kTextX, middle}, .anchor = anchor::kLeft}, Loc(look.textKey),
                      TextStyle{.font = LocFont(),
                                .size = shape.fontSize,
                                .shadow = {shape.shadow},
                                .verticalAlign = VerticalAlign::Center,
                                .box = room});
  auto button = MenuItemSpriteEx::create(look.normal, look.pressed, "", std::move(onPress), shape.size, content);
  button->SetName(look.name);
  return button;
}

MenuItem* AddCloseButton(Menu& menu, Vec2 position, MenuItemSpriteEx::Callback onPress) {
  return menu.Add<MenuItem>({.at = position, .name = "Close"}, "Common_Bt_Close_Normal.png",
                            "Common_Bt_Close_Press.png", std::move(onPress));
}

void ShowRefusal(std::string_view textKey) {
  TipDlg::showTipDlg("MODEAL_TAG_TIP_LOGINVALID", textKey, Tips_Type::Alert);
}

}  // namespace login
