#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "framework/stage/MapData.h"

namespace engine {
class EditBox;
class Label;
class Menu;
class Value;
}  // namespace engine

class MenuItemSpriteEx;

namespace editor {

// A value of an editor dialog that is picked on the table or typed: the box "NAME_<key>" to type into and, exactly
// over it, the button "BTN_<key>" that shows the value and asks the desk for a point.
struct PickField {
  std::string key;
  int kind = 0;  // the panel's
  engine::EditBox* box = nullptr;
  MenuItemSpriteEx* button = nullptr;
  engine::Label* value = nullptr;  // "NAME_LABEL_VALUE" on the button

  // Both the box and the button show it.
  void Show(std::string_view text) const;
  // Edit mode types, otherwise the button picks.
  void SetTyping(bool typing) const;
  void SetEnabled(bool enabled) const;
};

struct PickFieldLook {
  engine::Vec2 at;  // the box's centre, in the parent
  engine::Size size{140, 40};
  std::string_view caption;
  float captionSize = 18;
  float valueSize = 20;
};

// Builds the pair on `parent`, captioned left of the box. The box starts disabled, the button shown.
PickField AddPickField(engine::Node& parent, std::string_view key, int kind, const PickFieldLook& look,
                       std::function<void(engine::Node&)> onPick, std::function<void(engine::EditBox&)> onTyped);

// Lets the desk take the next touch on the table as a picked point, above every dialog. False without a desk.
bool BeginPick();
// The point of a "Notification_SelLocation" value; none for a text that is no such JSON object.
std::optional<MapItemPos> PickedPoint(const engine::Value& value);
inline constexpr char kPickedPoint[] = "Notification_SelLocation";

}  // namespace editor
