// What the screens before the lobby share, with each other and with the windows that lead back to them.
#pragma once

#include "framework/ui/controls/MenuItemSpriteEx.h"

class ResAutoPool;

namespace login {

inline constexpr char kLogoPicture[] = "OtherImage.bundle/OtherImg/LoginLayer_Logo.png";
inline constexpr char kHostessPicture[] = "OtherImage.bundle/OtherImg/LoginLayer_Girl.png";
inline constexpr char kAccountIcon[] = "OtherImage.bundle/OtherImg/LoginLayer_8Ball.png";
inline constexpr char kSocialIcon[] = "OtherImage.bundle/OtherImg/LoginLayer_Facebook.png";
// From the middle of the screen.
inline constexpr engine::Vec2 kHostessOffset{40, -60};

// A button with its text on the left and an icon on the right.
struct EntryButton {
  struct Shape {
    engine::Size size;
    float fontSize = 0;
    float iconScale = 1;
    engine::Color shadow;
  };

  std::string_view name;
  std::string_view normal, pressed;
  std::string_view textKey;
  std::string_view icon;
  float iconX = 0;
  Shape shape;
};

MenuItemSpriteEx::ButtonRef MakeEntryButton(const EntryButton& look, ResAutoPool& pool,
                                            MenuItemSpriteEx::Callback onPress);

// The red cross of a window, named "Close".
engine::MenuItem* AddCloseButton(engine::Menu& menu, engine::Vec2 position, MenuItemSpriteEx::Callback onPress);

// The toast that says why a login, or a form's input, is refused.
void ShowRefusal(std::string_view textKey);

}  // namespace login
