/*
 * Gives a dialog fields whose value is typed into a box or picked on the table through a button
 * over that box. AddPickField builds both with the button in charge, SetTyping swaps them, and
 * Show writes one text to each. BeginPick only puts the desk into point mode; the point comes
 * later as a notification value for PickedPoint to read.
 */
#include "editor/dialogs/PickField.h"

#include "editor/PuzzleEditTool.h"
#include "editor/dialogs/BaseModeLayer.h"
#include "engine/widgets/EditBox.h"
#include "framework/core/Json.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace editor {
namespace {

constexpr int kPickingZ = 1000;
constexpr char kFieldMenu[] = "PickFieldMenu";
constexpr std::size_t kMostCharacters = 64;

// One menu serves all fields of a parent: the first field creates it, later ones find it by name.
Menu& FieldMenu(Node& parent) {
  if (auto* menu = parent.FindChild<Menu>(kFieldMenu)) return *menu;
  return *parent.Add<Menu>({.z = 3, .name = kFieldMenu});
}

}  // namespace

void PickField::Show(std::string_view text) const {
  box->SetText(text);
  button->setMenuLabelContent(text);
}

// An enabled box alone would not do, as the visible button lies above it.
void PickField::SetTyping(bool typing) const {
  box->SetEnabled(typing);
  button->SetVisible(!typing);
}

void PickField::SetEnabled(bool enabled) const { button->SetEnabled(enabled); }

PickField AddPickField(Node& parent, std::string_view key, int kind, const PickFieldLook& look,
                       std::function<void(Node&)> onPick, std::function<void(EditBox&)> onTyped) {
  PickField field{.key = std::string(key), .kind = kind};
  field.box = parent.Add<EditBox>({.at = look.at, .z = 2, .name = "NAME_" + field.key}, look.size, "puzzletool_bt.png");
  field.box->SetFont(LocFont(), 18);
  field.box->SetMaxLength(kMostCharacters);
  field.box->SetOnEnded([onTyped = std::move(onTyped)](EditBox& box) { onTyped(box); });
  field.box->SetEnabled(false);
  parent.Add<Label>({.at = look.at - Vec2(look.size.width / 2 + 5, 0), .z = 2, .anchor = anchor::kRight},
                    look.caption, TextStyle{.size = look.captionSize});

  auto button = MenuItemSpriteEx::create(
      "puzzletool_bt.png", "puzzletool_bt.png", "", [onPick = std::move(onPick)](MenuItem& item) { onPick(item); },
      look.size, "", look.valueSize);
  // Each state can have its own caption label, or none, hence the null check; those that exist
  // share one name.
  for (const auto state : {MenuItem::State::Normal, MenuItem::State::Selected, MenuItem::State::Disabled}) {
    if (Label* caption = button->GetCaption(state)) caption->SetName("NAME_LABEL_VALUE");
  }
  field.value = button->GetCaption();
  // The tag carries the panel's kind, so onPick can tell from its sender which panel was pressed.
  field.button = FieldMenu(parent).AddChild(button, {.at = look.at, .name = "BTN_" + field.key, .tag = kind});
  return field;
}

// True means that the desk was asked, not that a point has been picked.
bool BeginPick() {
  PuzzleEditTool* desk = BaseModeLayer::Desk();
  if (!desk) return false;
  desk->SelPointMode(true);
  desk->SetZ(kPickingZ);
  return true;
}

std::optional<MapItemPos> PickedPoint(const Value& value) {
  const Json::Value point = json::Parse(value.AsString());
  if (point.isNull()) return std::nullopt;
  const Json::Value& x = json::Member(point, "pos_x");
  const Json::Value& y = json::Member(point, "pos_y");
  // One missing or non-numeric coordinate discards the whole point.
  if (!x.isNumeric() || !y.isNumeric()) return std::nullopt;
  return MapItemPos{static_cast<float>(x.asDouble()), static_cast<float>(y.asDouble())};
}

}  // namespace editor
