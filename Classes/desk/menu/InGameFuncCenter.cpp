/*
 * Shows a modal window with a list of buttons, switches and a speed chooser. The caller adds the
 * items and sets the callbacks first; on entering, the frame is fitted to the item count and the
 * table is made, which then asks back for the size and content of each row. The items hold the
 * state and the rows are built from them, so a change by the player is written to its item before
 * the callback is told.
 */
#include "desk/menu/InGameFuncCenter.h"

#include "desk/menu/CueSpeedMenu.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/controls/UserSwitchMenu.h"

using namespace engine;
using Kind = GameReturnMenuType::Kind;

namespace {

constexpr Size kFullFrame{516, 536};
constexpr Size kFullList{486, 428};
constexpr Size kRow{480, 66};
constexpr Size kSpeedRow{480, 110};
constexpr Color kRowText{125, 186, 245};
constexpr float kSecondsBetweenTaps = 1;

void AddWellAndText(TableRow& row, const GameReturnMenuType& item) {
  // A speed row is 44 higher than the others (110 - 66). Its well grows from 56 to 100, and its
  // centre rises by half of the 44, from 33 to 55.
  const float extra = item.kind == Kind::CueSpeed ? kSpeedRow.height - kRow.height : 0;
  row.Add<NineSlice>({.at = {243, 33 + extra / 2}, .name = "CellBottom"}, "Common_Gray.png", Size(466, 56 + extra));
  row.Add<Label>(
      {.at = {42, extra > 0 ? 85 : 33}, .z = 2, .anchor = anchor::kLeft, .name = "CellName", .color = kRowText},
      Loc(item.textKey),
      TextStyle{.font = LocFont(), .size = 27, .verticalAlign = VerticalAlign::Center, .box = {290, 40}});
}

}  // namespace

bool InGameFuncCenter::Init() {
  ModalLayerEx::Init();
  SetName(kInGameMenuTag);
  Add<NineSlice>({.at = DesignCenter(), .name = "ImageBg"}, "Common_Bg_Small.png", kFullFrame, Rect(160, 140, 200, 50));
  Add<Button>({.z = 2, .name = "BtnClose"}, "Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png")
      ->SetOnTouch([this](Widget&, TouchPhase) { CloseWindow(); });
  Add<Sprite>({.z = 2, .name = "Spot"}, "Common_white_point.png");
  Add<Label>({.z = 2, .anchor = anchor::kLeft, .name = "Title"}, Loc("KEY_RETURN_MENU_TITLE"), LocFont(), 28);
  // The parts above were added without their final places; this sets them for the full frame.
  FitFrame(0);
  return true;
}

// `shrink` comes off both the top and the bottom.
void InGameFuncCenter::FitFrame(float shrink) {
  const Vec2 heading = DesignCenter() + Vec2(0, 222 - shrink);
  FindChild("ImageBg")->SetContentSize(kFullFrame - Size(0, 2 * shrink));
  FindChild("BtnClose")->SetPosition(heading + Vec2(210, 0));
  FindChild("Spot")->SetPosition(heading + Vec2(-230, 0));
  FindChild("Title")->SetPosition(heading + Vec2(-220, 0));
}

void InGameFuncCenter::OnEnterFinished() {
  // Entering again keeps the first list. Items added after that do not change the frame.
  if (list_) return;
  const float height = std::min(kRow.height * static_cast<float>(items_.size()), kFullList.height);
  // Half of the unused height, as FitFrame takes it off at both ends. Four items give a height of
  // 264 and a shrink of 82, so the frame becomes 372 high. Seven would need 462, so the height is
  // capped at 428 and nothing is taken off.
  const float shrink = (kFullList.height - height) / 2;
  FitFrame(shrink);
  // The list moves up by the same amount as the lower edge of the frame.
  list_ =
      Add<TableView>({.at = DesignCenter() + Vec2(-243, shrink - 245), .z = 2}, this, Size(kFullList.width, height));
  list_->SetBounces(false);
}

void InGameFuncCenter::AddMenu(std::string textKey, std::string buttonName) {
  items_.push_back({.textKey = std::move(textKey), .buttonName = std::move(buttonName)});
}

void InGameFuncCenter::AddSilder(std::string textKey, std::string buttonName, bool on, bool enabled, std::string onKey,
                                 std::string offKey) {
  items_.push_back(
      {Kind::Switch, std::move(textKey), std::move(buttonName), on, enabled, std::move(onKey), std::move(offKey)});
}

void InGameFuncCenter::AddCueControl(std::string textKey, int value, Callback callback) {
  items_.push_back({.kind = Kind::CueSpeed, .textKey = std::move(textKey), .on = true, .value = value});
  callbacks_.cueSpeed = std::move(callback);
}

void InGameFuncCenter::SetSliderCorrelation(std::string_view buttonName, bool enabled) {
  // The kind is compared too, since buttons carry a name in the same field but have no switch to
  // enable.
  const auto item = std::ranges::find_if(items_, [&](const auto& candidate) {
    return candidate.kind == Kind::Switch && candidate.buttonName == buttonName;
  });
  if (item == items_.end()) return;
  item->enabled = enabled;
  // The list may not exist yet, or may have no row for this item at the moment. Then the stored
  // flag is enough, because AddSwitch reads it when the row is made. An item's position in items_
  // is also its row index.
  if (TableRow* row = list_ ? list_->GetRow(static_cast<int>(item - items_.begin())) : nullptr)
    row->FindChild<UserSwitchMenu>("SliderMenu")->SetEnabled(enabled);
}

Size InGameFuncCenter::RowSize(TableView& /*table*/, int index) {
  return items_[index].kind == Kind::CueSpeed ? kSpeedRow : kRow;
}

Ref<TableRow> InGameFuncCenter::MakeRow(TableView& /*table*/, int index) {
  const GameReturnMenuType& item = items_[index];
  auto row = Create<TableRow>();
  // The row carries the button's name, so the button callback, which gets the row, can tell which
  // one was tapped.
  row->SetName(item.buttonName);
  AddWellAndText(*row, item);
  if (item.kind == Kind::Button) row->Add<Sprite>({.at = {455, 33}, .z = 2, .name = "CellArrow"}, "Common_Bt_Dir.png");
  if (item.kind == Kind::Switch) AddSwitch(*row, index);
  if (item.kind == Kind::CueSpeed)
    row->Add<CueSpeedMenu>({.at = {289, 35}, .z = 2}, item.value, [this](MenuItem& button) { setCueSpeed(button); });
  return row;
}

void InGameFuncCenter::AddSwitch(TableRow& row, int index) {
  const GameReturnMenuType& item = items_[index];
  auto* toggle =
      row.AddChild(UserSwitchMenu::creatwithdefault(), {.at = {405, 33}, .z = 2, .name = "SliderMenu", .scale = 0.9f});
  // An empty key stays an empty caption and is not looked up.
  const auto caption = [](const std::string& key) { return key.empty() ? key : Loc(key); };
  toggle->setSilderLabel(caption(item.onKey), caption(item.offKey));
  toggle->setOpen(item.on, false);
  toggle->SetEnabled(item.enabled);
  // The handler keeps the index and not a reference to the item, because adding items can move
  // them in memory. It is set last, after the switch has been given its state.
  toggle->setCallBackMethod([this, index](UserSwitchMenu& sender) { sliderCallBack(sender, index); });
}

bool InGameFuncCenter::IsButton(const TableRow& row) const {
  // A row without an index must be ruled out first, or it would be used to read outside the items.
  return row.GetIndex() != TableRow::kNoIndex && items_[row.GetIndex()].kind == Kind::Button;
}

void InGameFuncCenter::OnRowPressed(TableView& /*table*/, TableRow& row) {
  if (!IsButton(row)) return;
  // Lies above the well and below the text, which is at 2.
  row.Add<Sprite>({.at = {250, 33}, .z = 1, .name = "CellBlue"}, "Common_CellBlue_S.png");
  row.FindChild("CellName")->SetColor(color::kBlack);
}

void InGameFuncCenter::OnRowReleased(TableView& /*table*/, TableRow& row) {
  // The highlight itself is the sign that OnRowPressed changed this row, so the rows it skipped
  // are left alone here too.
  if (!row.FindChild("CellBlue")) return;
  row.RemoveChildByName("CellBlue");
  row.FindChild("CellName")->SetColor(kBodyBlue);
}

void InGameFuncCenter::OnRowTapped(TableView& /*table*/, TableRow& row) {
  // The kind is tested first, so a tap on a switch row does not use up the allowance. The exchange
  // reads the flag and clears it in one step, and a quick second tap ends here.
  if (!IsButton(row) || !std::exchange(tapsAllowed_, false)) return;
  After(kSecondsBetweenTaps, [this] { timelimited(); });
  // Kept last: nothing of this menu is used after the callback returns.
  callbacks_.button(row);
}

void InGameFuncCenter::sliderCallBack(UserSwitchMenu& sender, int index) {
  // Stored so that a row built again later shows the switch as the player left it.
  items_[index].on = sender.IsOpen();
  callbacks_.toggle(sender);
}

void InGameFuncCenter::setCueSpeed(Node& button) {
  // The tag holds the speed, while the item keeps the place from the left that CueSpeedMenu takes
  // when the row is made.
  for (GameReturnMenuType& item : items_)
    if (item.kind == Kind::CueSpeed) item.value = CueSpeedMenu::PlaceOf(static_cast<CueSpeed>(button.GetTag()));
  callbacks_.cueSpeed(button);
}
