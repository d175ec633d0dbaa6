/*
 * Builds and drives controls for editor dialogs: a text box with a pick button over it, boxes that
 * only show a value, and check boxes that act as a radio group. SetTyping swaps box and button,
 * and Show gives both the same text, so neither holds a stale value after a swap. AskDeskForPoint
 * only starts a pick; the point arrives later as a notification text, which PickedPoint turns into
 * a position.
 */
#include "editor/dialogs/FieldPair.h"

#include <cstdio>

#include "editor/PuzzleEditTool.h"
#include "editor/dialogs/BaseModeLayer.h"
#include "engine/widgets/EditBox.h"
#include "framework/core/Json.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace editor {

namespace {

// Above every dialog, so that the next touch lands on the table.
constexpr int kPickingZ = 1000;
constexpr char kClearBox[] = "gs_singlebt_pr.png";
constexpr char kCheckedBox[] = "gs_singlebt_Nm.png";

}  // namespace

void FieldPair::Show(std::string_view text) const {
  box->SetText(text);
  value->SetText(text);
}

// The button is hidden, not just disabled, because it lies over the box (z 3 against 2) and would
// cover it.
void FieldPair::SetTyping(bool typing) const {
  box->SetEnabled(typing);
  pick->SetVisible(!typing);
}

// The button uses one picture for all its states, so the graying is what makes a disabled one
// recognisable.
void FieldPair::SetPickEnabled(bool enabled) const {
  pick->SetEnabled(enabled);
  JxTool::ChangeNodesToGray(pick, !enabled);
}

MenuItem* AddDeleteButton(Menu& menu, Vec2 at, std::function<void(MenuItem&)> action) {
  auto caption = Create<Label>("DEL", TextStyle{.font = "String.bundle/App_en.ttf", .size = 18, .color = {255, 0, 0}});
  auto button = MenuItemSpriteEx::create("UserLv_30.png", "UserLv_20.png", "",
                                         [action = std::move(action)](MenuItem& item) { action(item); });
  caption->SetPosition(button->GetContentCenter());
  button->AddChildEx(caption);
  return menu.AddChild(button, {.at = at, .name = "DEL"});
}

Label* AddCaption(Node& parent, Vec2 left, std::string_view text, float size) {
  return parent.Add<Label>({.at = left - Vec2(5, 0), .z = 2, .anchor = anchor::kRight}, text,
                           TextStyle{.font = LocFont(), .size = size});
}

FieldPair AddFieldPair(Node& parent, Menu& menu, Vec2 at, const FieldLook& look, std::function<void(EditBox&)> typed,
                       std::function<void(Node&)> picked) {
  FieldPair pair;
  pair.box = parent.Add<EditBox>({.at = at, .z = 2, .name = look.boxName}, look.size, kFieldPicture);
  pair.box->SetFont(LocFont(), look.boxFontSize);
  pair.box->SetMaxLength(kMostFieldCharacters);
  pair.box->SetOnEnded([typed = std::move(typed)](EditBox& box) { typed(box); });
  pair.box->SetEnabled(false);
  // The caption is given the box's left edge: a box 130 wide at x 200 starts at 135, and its
  // caption ends at 130.
  AddCaption(parent, at - Vec2(look.size.width / 2, 0), look.caption, look.captionSize);

  auto value = Create<Label>("", TextStyle{.font = LocFont(), .size = look.valueSize});
  value->SetName(look.valueName);
  value->SetPosition(look.size.Center());
  // The pair holds plain pointers, so it must not be used once the dialog's nodes are gone.
  pair.value = value.Get();
  auto pick = MenuItemSpriteEx::create(
      kFieldPicture, kFieldPicture, kFieldPicture, [picked = std::move(picked)](MenuItem& item) { picked(item); },
      look.size, value);
  pair.pick = pick.Get();
  menu.AddChild(pick, {.at = at, .z = 3, .name = look.pickName});
  return pair;
}

EditBox* AddShownBox(Node& parent, Vec2 at, Size size, std::string_view caption, float captionSize,
                     std::string_view font, float fontSize, std::string_view text) {
  auto* box = parent.Add<EditBox>({.at = at, .z = 2}, size, kFieldPicture);
  box->SetFont(font, fontSize);
  box->SetText(text);
  box->SetEnabled(false);
  AddCaption(parent, at - Vec2(size.width / 2, 0), caption, captionSize);
  return box;
}

CheckBox* AddKindBox(Node& parent, Vec2 at, int kind, bool checked, std::string_view title,
                     std::function<void(CheckBox&)> changed) {
  auto* box = parent.Add<CheckBox>({.at = at, .z = 2, .name = "NAME_CHECK", .tag = kKindTag + kind}, kClearBox,
                                   kCheckedBox, [changed = std::move(changed)](CheckBox& box) { changed(box); });
  box->SetChecked(checked);
  parent.Add<Label>({.at = at + Vec2(box->GetWidth() / 2 + 5, 0), .z = 2, .anchor = anchor::kLeft}, title,
                    TextStyle{.font = LocFont(), .size = 20});
  return box;
}

// With tag 102 the box of kind 2 is checked and 102 - 100 = 2 is returned. A tag that no box has
// clears them all and is still converted.
int CheckOnly(const std::vector<CheckBox*>& boxes, int tag) {
  for (CheckBox* box : boxes) box->SetChecked(box->GetTag() == tag);
  return tag - kKindTag;
}

std::optional<MapItemPos> PickedPoint(const Value& value) {
  const Json::Value point = json::Parse(value.AsString());
  if (point.isNull()) return std::nullopt;
  const Json::Value& x = json::Member(point, "pos_x");
  const Json::Value& y = json::Member(point, "pos_y");
  // Both coordinates must be numbers: {"pos_x": 3, "pos_y": "4"} yields nothing, not half a point.
  if (!x.isNumeric() || !y.isNumeric()) return std::nullopt;
  return MapItemPos{static_cast<float>(x.asDouble()), static_cast<float>(y.asDouble())};
}

bool AskDeskForPoint() {
  PuzzleEditTool* desk = BaseModeLayer::Desk();
  if (!desk) return false;
  desk->SelPointMode(true);
  desk->SetZ(kPickingZ);
  return true;
}

// Returns what sscanf does: 1 for a number, 0 if the text starts with something else, EOF if it is
// empty. Without a number `value` stays as it was; "12abc" reads as 12.
int ScanFloat(const std::string& text, float& value) { return std::sscanf(text.c_str(), "%f", &value); }

// "3,4" returns 2. A lone "3" returns 1 and sets x, while y keeps its old value.
int ScanPoint(const std::string& text, MapItemPos& point) {
  return std::sscanf(text.c_str(), "%f,%f", &point.x, &point.y);
}

int ScanInt(const std::string& text, std::int32_t& value) { return std::sscanf(text.c_str(), "%d", &value); }

// Rounds to one decimal, so scanning the text back can give another value: 1.26 becomes "1.3".
std::string PointText(MapItemPos point) { return fmt::format("{:.1f},{:.1f}", point.x, point.y); }

}  // namespace editor
