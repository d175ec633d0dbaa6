#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/services/Value.h"
#include "framework/stage/MapData.h"

namespace engine {
class CheckBox;
class EditBox;
class Label;
class Menu;
class MenuItem;
}  // namespace engine

class MenuItemSpriteEx;

// What the switch, effect and track dialogs share: fields typed into a box or picked on the table through a button
// that lies over the box, and check boxes that choose the record's kind.
namespace editor {

inline constexpr char kPickedPoint[] = "Notification_SelLocation";
inline constexpr char kFieldPicture[] = "puzzletool_bt.png";
inline constexpr std::size_t kMostFieldCharacters = 64;
inline constexpr int kKindTag = 100;

struct FieldPair {
  engine::EditBox* box = nullptr;
  MenuItemSpriteEx* pick = nullptr;
  engine::Label* value = nullptr;  // the pick button's text

  // The same text in the box and on the button.
  void Show(std::string_view text) const;
  // While typing, the box takes touches and the button is hidden.
  void SetTyping(bool typing) const;
  void SetPickEnabled(bool enabled) const;
};

struct FieldLook {
  std::string_view caption;
  std::string_view boxName;
  std::string_view pickName;
  std::string_view valueName;
  engine::Size size{130, 40};
  float captionSize = 20;
  float valueSize = 18;
  float boxFontSize = 18;
};

// A box at `at` (its centre) on `parent`, its caption to its left, and a pick button exactly over it in `menu`, which
// must stand at `parent`'s origin.
FieldPair AddFieldPair(engine::Node& parent, engine::Menu& menu, engine::Vec2 at, const FieldLook& look,
                       std::function<void(engine::EditBox&)> typed, std::function<void(engine::Node&)> picked);

// A disabled box that only shows a value.
engine::EditBox* AddShownBox(engine::Node& parent, engine::Vec2 at, engine::Size size, std::string_view caption,
                             float captionSize, std::string_view font, float fontSize, std::string_view text);

// A kind's check box, one of a radio group, tagged kKindTag + kind.
engine::CheckBox* AddKindBox(engine::Node& parent, engine::Vec2 at, int kind, bool checked, std::string_view title,
                             std::function<void(engine::CheckBox&)> changed);
// Checks the box of `tag` among the kind boxes `boxes` and clears the others; returns its kind.
int CheckOnly(const std::vector<engine::CheckBox*>& boxes, int tag);

// The red "DEL" of a dialog that edits an existing entry, named "DEL".
engine::MenuItem* AddDeleteButton(engine::Menu& menu, engine::Vec2 at, std::function<void(engine::MenuItem&)> action);

// A caption for a control, ending 5 points left of `left`.
engine::Label* AddCaption(engine::Node& parent, engine::Vec2 left, std::string_view text, float size);

// The point of a "Notification_SelLocation" text, or nothing for a text that is not JSON, or null.
std::optional<MapItemPos> PickedPoint(const engine::Value& value);
// Puts the desk into point picking above every dialog. False without a desk.
bool AskDeskForPoint();

// The numbers scanned from the front of a text, as far as they go.
int ScanFloat(const std::string& text, float& value);
int ScanPoint(const std::string& text, MapItemPos& point);
int ScanInt(const std::string& text, std::int32_t& value);

std::string PointText(MapItemPos point);  // "%0.1f,%0.1f"

}  // namespace editor
