/*
 * Holds the names and looks of the switch colours and the dialog that offers them. A colour's
 * number is its index in the table, its button's tag and its MapSwitchColor value at once. A press
 * goes to SelColor, which stores the choice, tells the listener and closes the dialog.
 */
#include "editor/dialogs/ColorLayer.h"

#include <array>

#include "framework/ui/UiKit.h"

// Not the engine's plain coloured layer.
using engine::Color;
using engine::MenuItem;
using engine::Size;
namespace color = engine::color;

namespace {

struct Colour {
  const char* name;
  Color color;
};
// The order is fixed by the colour numbers that stages store: moving a row would change what
// existing switches show.
constexpr std::array<Colour, kSwitchColours> kColours = {{{"红色", {255, 0, 0}},
                                                          {"绿色", {0, 255, 0}},
                                                          {"黄色", {255, 255, 0}},
                                                          {"黑色", {0, 0, 0}},
                                                          {"蓝色", {0, 0, 255}}}};

bool IsColour(std::int32_t color) { return color >= 0 && color < kSwitchColours; }

}  // namespace

namespace editor {

// Null for a number outside the table, which a stage list can hold, so callers must check;
// ColourOf gives white instead.
const char* ColourName(std::int32_t color) {
  return IsColour(color) ? kColours[static_cast<std::size_t>(color)].name : nullptr;
}

Color ColourOf(std::int32_t color) {
  return IsColour(color) ? kColours[static_cast<std::size_t>(color)].color : color::kWhite;
}

}  // namespace editor

bool ColorLayer::Init() {
  if (!BaseModeLayer::Init()) return false;
  setBaseSize({350, 400});
  SetTitle("颜色列表");
  for (int colour = 0; colour < kSwitchColours; ++colour) {
    const Colour& look = kColours[static_cast<std::size_t>(colour)];
    auto button = MenuItemSpriteEx::create(
        "Common_cuespeed_A.png", "Common_cuespeed_B.png", "",
        [this, colour](MenuItem&) {
          PlayButtonSound();
          SelColor(static_cast<MapSwitchColor>(colour));
        },
        Size{300, 50}, look.name, 22, look.color, look.color, look.color);
    // The first colour is at the top: colour 0 sits at a height of 280, and colour 4 at 60.
    menu_->AddChild(button, {.at = {175, 55 * static_cast<float>(4 - colour) + 60},
                             .name = fmt::format("ColorLayer_{}", colour),
                             .tag = colour});
  }
  SetTag(kTag);
  return true;
}

void ColorLayer::SelColor(MapSwitchColor color) {
  chosen_ = color;
  // The listener is optional, and `chosen_` is already set when it runs.
  if (listener_) listener_(color);
  Close();
}
