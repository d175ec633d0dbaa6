/*
 * Runs the dialog for one puzzle effect on a private copy, effect_, and hands that copy to a
 * listener on save or delete. Init builds a panel for each kind plus the ball fields, then enables
 * what suits the chosen kind. A value is either typed, which ends in editBoxEditingDidEnd, or
 * picked on the desk: SetPoint notes the button in pickName_, and OnNotification passes the point
 * to SetValue, which chooses the field by that name. UpdateFace then shows the stored values
 * again.
 */
#include "editor/dialogs/ResultLayer.h"

#include "editor/PuzzleEditTool.h"
#include "editor/StageList.h"
#include "editor/dialogs/TrackLayer.h"
#include "engine/widgets/EditBox.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"

using namespace engine;
using editor::FieldPair;

namespace {

constexpr Size kBase{700, 580};
constexpr Size kHeader{650, 90};
constexpr Size kPanel{650, 120};
constexpr char kShowBox[] = "CHECKBOX_SHOW";
constexpr char kMoveBox[] = "CHECKBOX_MOVE";

}  // namespace

Ref<ResultLayer> ResultLayer::create(const MapPuzzleSwitchResult& effect, bool isNew) {
  auto dialog = Ref<ResultLayer>(new ResultLayer);
  return dialog->Init(effect, isNew) ? dialog : nullptr;
}

ResultLayer::~ResultLayer() = default;

bool ResultLayer::Init(const MapPuzzleSwitchResult& effect, bool isNew) {
  if (!BaseModeLayer::Init()) return false;
  effect_ = effect;
  isNew_ = isNew;
  setBaseSize(kBase);
  SetTitle("创建效果");
  quiet_ = true;
  check_->SetVisible(true);
  if (isNew_) {
    // The id must be set before the header is built below, since the box there prints effect_.name
    // once and UpdateFace does not refresh it. Without a desk the effect keeps the name it came
    // with.
    if (PuzzleEditTool* desk = Desk()) effect_.name = desk->AutoCreateId();
  }

  editor::AddDeleteButton(*menu_, {kBase.width - 120, kBase.height - 50}, [this](MenuItem& item) {
    Delete(item);
  })->SetVisible(!isNew_);

  auto* header = panel_->Add<NineSlice>({.at = {kBase.width / 2, 450}, .z = 1, .name = "NAME_HEAD_BG"},
                                        "Common_Gray.png", kHeader);
  // The ball's pair lies on the background, over the header.
  auto* ballMenu = panel_->Add<Menu>({.z = 4});
  ball_ = editor::AddFieldPair(
      *panel_, *ballMenu, {200, 450},
      {.caption = "球编号:",
       .boxName = "NAME_BALL_INDEX",
       .pickName = "BTN_BALL_INDEX",
       .valueName = "NAME_BALLINDEX_LABEL"},
      [this](EditBox& box) { editBoxEditingDidEnd(box); }, [this](Node& sender) { SetPoint(sender); });
  editor::AddShownBox(*header, {520, 45}, {100, 40}, "效果ID:", 20, LocFont(), 20, std::to_string(effect_.name))
      ->SetName("NAME_RESULT_ID");

  // The slots follow the numeric order of MapResultType: the loop index is compared with
  // effect_.type, so a reordered name or title would label the wrong kind.
  const std::array<const char*, 3> panelNames = {"NAME_SHOW_BG", "NAME_CHANGE_BG", "NAME_MOVED_BG"};
  const std::array<const char*, 3> titles = {"显示", "传送", "运动"};
  std::array<Node*, 3> panels{};
  for (int kind = 0; kind < 3; ++kind) {
    const auto slot = static_cast<std::size_t>(kind);
    panels[slot] = panel_->Add<NineSlice>(
        {.at = {kBase.width / 2, 335 - 125 * static_cast<float>(kind)}, .z = 1, .name = panelNames[slot]},
        "Common_Gray.png", kPanel);
    kinds_.push_back(editor::AddKindBox(*panels[slot], {25, 95}, kind, static_cast<int>(effect_.type) == kind,
                                        titles[slot], [this](CheckBox& box) { SelCallBack(box); }));
  }
  const auto flagBox = [this](Node& panel, const char* caption, const char* name, bool checked) {
    editor::AddCaption(panel, {230, 45}, caption, 20);
    auto* box = panel.Add<CheckBox>({.at = {250, 45}, .z = 2, .name = name}, "gs_singlebt_pr.png", "gs_singlebt_Nm.png",
                                    [this](CheckBox& changed) { CheckCallBack(changed); });
    box->SetChecked(checked);
    return box;
  };
  // For a Show effect defaultOn means visible while the box says hidden, so the mark is the
  // inverse: defaultOn false gives a checked box.
  show_ = flagBox(*panels[0], "隐藏:", kShowBox, effect_.type == MapResultType::Show && !effect_.defaultOn);

  auto* teleportMenu = panels[1]->Add<Menu>({.z = 3});
  const auto addPlace = [&](Vec2 at, const char* caption, const char* box, const char* pick) {
    return editor::AddFieldPair(
        *panels[1], *teleportMenu, at,
        {.caption = caption, .boxName = box, .pickName = pick, .valueName = "NAME_VALUE_LABEL"},
        [this](EditBox& edited) { editBoxEditingDidEnd(edited); }, [this](Node& sender) { SetPoint(sender); });
  };
  a_ = addPlace({250, 45}, "a坐标:", "NAME_A_POSITION", "BTN_A_POSITION");
  b_ = addPlace({530, 45}, "b坐标:", "NAME_B_POSITION", "BTN_B_POSITION");
  if (effect_.type == MapResultType::Teleport) {
    a_.Show(editor::PointText(effect_.a));
    b_.Show(editor::PointText(effect_.b));
  }

  move_ = flagBox(*panels[2], "是否运动:", kMoveBox, effect_.type == MapResultType::Move && effect_.defaultOn);
  auto* trackMenu = panels[2]->Add<Menu>({.z = 3});
  auto trackCaption = Create<Label>("新建轨迹", TextStyle{.font = LocFont(), .size = 20});
  trackCaption->SetPosition({50, 25});
  auto track = MenuItemSpriteEx::create(
      editor::kFieldPicture, editor::kFieldPicture, editor::kFieldPicture,
      [this](MenuItem& item) { menuCallBack(item); }, Size{100, 50}, trackCaption);
  track_ = track.Get();
  trackMenu->AddChild(track, {.at = {500, 45}, .name = "BTN_TAG_CREATETRACK"});

  ball_.Show(std::to_string(effect_.index));
  CheckEvent(*check_);
  UpdateBtnState();
  SetTag(kTag);
  AddObNotification(editor::kPickedPoint);
  return true;
}

void ResultLayer::Save() {
  if (listener_) listener_(effect_, isNew_ ? EventOpreate::Add : EventOpreate::Modify);
}

void ResultLayer::Delete(Node& /*sender*/) {
  if (listener_) listener_(effect_, EventOpreate::Delete);
  Close();
}

void ResultLayer::OnNotification(const std::string& name, const Value& value) {
  if (name != editor::kPickedPoint) return;
  if (const std::optional<MapItemPos> point = editor::PickedPoint(value)) SetValue(*point);
}

void ResultLayer::SetPoint(Node& sender) {
  // The point comes back later as a notification, and SetValue needs to know which button it
  // answers. A second press before that simply replaces the name.
  pickName_ = sender.GetName();
  editor::AskDeskForPoint();
}

void ResultLayer::SetValue(MapItemPos point) {
  if (pickName_ == "BTN_BALL_INDEX") {
    if (PuzzleEditTool* desk = Desk()) {
      // A point that hits no ball leaves the index as it was. For a teleport, hitting one also
      // sets place a to where that ball lies.
      const int ball = desk->IsInBall(point);
      if (ball != editor::kNoBall) {
        effect_.index = ball;
        if (effect_.type == MapResultType::Teleport) effect_.a = desk->getBallPostion(ball);
      }
    } else {
      effect_.index = 0;
    }
  } else if (pickName_ == "BTN_A_POSITION") {
    effect_.a = point;
  } else if (pickName_ == "BTN_B_POSITION") {
    effect_.b = point;
  }
  UpdateFace();
}

void ResultLayer::SelCallBack(CheckBox& box) {
  // defaultOn is carried over to the new kind: an effect marked hidden has it false, so after a
  // switch to Move the moving box comes up unchecked.
  effect_.type = static_cast<MapResultType>(editor::CheckOnly(kinds_, box.GetTag()));
  UpdateBtnState();
}

void ResultLayer::CheckCallBack(CheckBox& box) {
  // Both flag boxes write the one defaultOn field, the hidden box inverted: checking "hidden"
  // stores false, checking "moving" stores true.
  effect_.defaultOn = box.GetName() == kShowBox ? !box.IsChecked() : box.IsChecked();
}

void ResultLayer::CheckEvent(CheckBox& box) { box.IsChecked() ? setEditEnable(true) : setBtnEnable(true); }

void ResultLayer::setEditEnable(bool enabled) {
  // Typing opens the a and b boxes whatever the kind; editBoxEditingDidEnd turns away a place
  // typed for anything but a teleport.
  for (const FieldPair* field : {&ball_, &a_, &b_}) {
    field->SetTyping(enabled);
    field->SetPickEnabled(!enabled);
  }
}

void ResultLayer::setBtnEnable(bool enabled) {
  for (const FieldPair* field : {&ball_, &a_, &b_}) field->SetTyping(!enabled);
  ball_.SetPickEnabled(enabled);
  // Picking is narrower than typing: SetValue stores a picked place without looking at the kind,
  // so the a and b buttons stay off here unless the effect is a teleport.
  const bool teleport = effect_.type == MapResultType::Teleport;
  a_.SetPickEnabled(enabled && teleport);
  b_.SetPickEnabled(enabled && teleport);
}

void ResultLayer::editBoxEditingDidEnd(EditBox& box) {
  const std::string& name = box.GetName();
  const std::string text = box.GetText();
  if (name == "NAME_BALL_INDEX") {
    // Scans into a copy so that effect_ is untouched until the number has passed both tests. With
    // index 3, typing "x" or a refused number leaves 3, and UpdateFace shows it again.
    MapPuzzleSwitchResult typed = effect_;
    // A ball the table does not have is refused.
    if (editor::ScanInt(text, typed.index) == 1 && editor::IsValidEffect(typed)) effect_.index = typed.index;
  } else if (name == "NAME_A_POSITION" || name == "NAME_B_POSITION") {
    // Places belong to a teleport; typed for another kind they would not reach the stage.
    if (effect_.type == MapResultType::Teleport) {
      editor::ScanPoint(text, name == "NAME_A_POSITION" ? effect_.a : effect_.b);
    } else {
      box.SetText("");
      // Leaves before UpdateFace, which would redraw the fields from effect_ after the box was
      // emptied.
      return;
    }
  }
  UpdateFace();
}

void ResultLayer::UpdateFace() {
  ball_.Show(std::to_string(effect_.index));
  a_.Show(editor::PointText(effect_.a));
  b_.Show(editor::PointText(effect_.b));
}

void ResultLayer::UpdateBtnState() {
  if (PuzzleEditTool* desk = Desk()) {
    desk->SetPointRecord(false);
    desk->SetPointRecord(true);
  }
  const bool show = effect_.type == MapResultType::Show;
  const bool teleport = effect_.type == MapResultType::Teleport;
  const bool move = effect_.type == MapResultType::Move;
  show_->SetEnabled(show);
  show_->SetGrey(!show);
  // Only the chosen kind's box follows defaultOn, because the flag is shared and has the opposite
  // sense in the other box.
  if (show) show_->SetChecked(!effect_.defaultOn);
  a_.SetPickEnabled(teleport);
  b_.SetPickEnabled(teleport);
  track_->SetEnabled(move);
  JxTool::ChangeNodesToGray(track_, !move);
  move_->SetEnabled(move);
  move_->SetGrey(!move);
  if (move) move_->SetChecked(effect_.defaultOn);
}

void ResultLayer::menuCallBack(Node& /*sender*/) { createTackLayer(effect_.track); }

// The callback holds a weak reference, so a track handed back after this dialog is gone is dropped
// instead of reaching a dead object.
TrackLayer* ResultLayer::createTackLayer(const MapTrack& track) {
  // Only the track dialog takes picked points while it is open.
  return TrackLayer::OpenOver(*this, track, [self = Weak<ResultLayer>(this)](const MapTrack& edited) {
    if (self) self->TrackCallBack(edited);
  });
}

void ResultLayer::TrackCallBack(const MapTrack& track) {
  // Takes picked points again, now that the track dialog has handed its track back.
  AddObNotification(editor::kPickedPoint);
  effect_.track = track;
}
