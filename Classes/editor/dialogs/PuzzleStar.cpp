/*
 * Edits the stars of a stage in one dialog that repeats the same controls for each slot. Boxes,
 * checks and buttons carry their slot as tag, which leads the callbacks to the record in stars_, a
 * working copy that Save hands to the listener. For a picked position SetPoint remembers the
 * pressed button's name, and the point that arrives later is matched to a slot by it. Tracks are
 * edited in a dialog of their own, while trackSlot_ holds the slot the result belongs to.
 */
#include "editor/dialogs/PuzzleStar.h"

#include <algorithm>

#include "editor/PuzzleEditTool.h"
#include "editor/dialogs/FieldPair.h"
#include "editor/dialogs/TrackLayer.h"
#include "engine/widgets/EditBox.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr Size kBase{700, 550};
constexpr Size kPanel{650, 110};
constexpr Size kStrip{630, 45};
constexpr Size kArea{300, 45};
constexpr Size kPosition{120, 40};
constexpr Size kSmallBox{100, 40};
constexpr char kRadiusBox[] = "NAME_STRA_RADIUS";
constexpr char kIdBox[] = "NAME_STRA_ID";
constexpr char kPositionBox[] = "NAME_STAR_POSITION";
constexpr char kStaticCheck[] = "NAME_CHECK_STATIC";
constexpr char kMoveCheck[] = "NAME_CHECK_MOVE";
// The ring, and the ring with its mark.
constexpr char kClearBox[] = "gs_singlebt_pr.png";
constexpr char kCheckedBox[] = "gs_singlebt_Nm.png";
constexpr std::array<const char*, 3> kPanels = {"NAME_STAR_ONE", "NAME_STAR_TWO", "NAME_STAR_THREE"};
// The order matters: SetValue uses a name's place in this array as the slot.
constexpr std::array<const char*, 3> kPicks = {"BTNNAME_STAR_ONE", "BTNNAME_STAR_TWO", "BTNNAME_STAR_THREE"};
constexpr std::array<const char*, 3> kTitles = {"星星一", "星星二", "星星三"};

// A track that nothing has set yet.
bool HasNoTrack(const MapTrack& track) {
  // Compared with a default track field by field, so a field added to MapTrack has to be added
  // here too, or a track that differs only there would count as unset.
  const MapTrack none;
  return track.halfPeriod == none.halfPeriod && track.startTime == none.startTime && track.type == none.type &&
         track.line.from == none.line.from && track.line.to == none.line.to && track.arc.center == none.arc.center &&
         track.arc.range == none.arc.range && track.arc.from == none.arc.from && track.arc.to == none.arc.to;
}

}  // namespace

// If Init fails, the Ref drops the half-built dialog and the caller gets null.
Ref<PuzzleStar> PuzzleStar::create(const MapPuzzleStar* stars, int count) {
  auto dialog = Ref<PuzzleStar>(new PuzzleStar);
  return dialog->Init(stars, count) ? dialog : nullptr;
}

PuzzleStar::~PuzzleStar() = default;

bool PuzzleStar::Init(const MapPuzzleStar* stars, int count) {
  if (!BaseModeLayer::Init()) return false;
  // The clamp keeps the copy inside stars_: a count of -1 copies nothing, and one above kStars
  // copies kStars. Slots that get no star keep their defaults. `stars` must point to at least as
  // many records as are copied.
  if (stars) std::copy_n(stars, std::clamp(count, 0, kStars), stars_.begin());
  setBaseSize(kBase);
  SetTitle("星星属性");
  check_->SetVisible(true);
  // Unchecked means picking. The fields do not exist yet, so CheckEvent applies this at the end of
  // Init.
  check_->SetChecked(false);

  const auto textStyle = [](float size) { return TextStyle{.font = LocFont(), .size = size}; };
  for (int slot = 0; slot < kStars; ++slot) {
    const auto index = static_cast<std::size_t>(slot);
    const MapPuzzleStar& star = stars_[index];
    Controls& controls = controls_[index];
    // Slots 0, 1 and 2 stand at heights 380, 230 and 80.
    auto* panel = panel_->Add<NineSlice>(
        {.at = {kBase.width / 2, 380 - 150 * static_cast<float>(slot)}, .z = 1, .name = kPanels[index], .tag = slot},
        "Common_Gray.png", kPanel);
    panel->Add<Label>({.at = {10, 132}, .z = 2, .anchor = anchor::kLeft}, kTitles[index], textStyle(25));

    auto* strip = panel->Add<NineSlice>({.at = {kPanel.width / 2, 82}, .z = 1, .name = "NAME_RANGE_BG", .tag = slot},
                                        "Common_Gray.png", kStrip);
    // The boxes built here share one end handler, which tells them apart by name and finds the
    // star by tag; a box with another name would be ignored there.
    const auto addBox = [this, slot](Node& parent, Vec2 at, Size size, const char* name, const char* caption,
                                     std::string text) {
      auto* box = parent.Add<EditBox>({.at = at, .z = 2, .name = name, .tag = slot}, size, editor::kFieldPicture);
      box->SetFont(LocFont(), 18);
      box->SetMaxLength(editor::kMostFieldCharacters);
      box->SetText(text);
      box->SetOnEnded([this](EditBox& edited) { editBoxEditingDidEnd(edited); });
      editor::AddCaption(parent, at - Vec2(size.width / 2, 0), caption, 18);
      return box;
    };
    // Only the text is rounded: a radius of 12.4 shows as "12".
    controls.radius =
        addBox(*strip, {250, 22.5F}, kSmallBox, kRadiusBox, "星星的半径:", fmt::format("{:.0f}", star.radius));
    controls.id = addBox(*strip, {540, 22.5F}, kSmallBox, kIdBox, "星星的ID:", std::to_string(star.name));

    const auto addCheck = [this, slot](Node& area, const char* name, const char* caption, bool checked) {
      editor::AddCaption(area, {55, 22.5F}, caption, 18);
      auto* box = area.Add<CheckBox>({.at = {75, 22.5F}, .z = 2, .name = name, .tag = slot}, kClearBox, kCheckedBox,
                                     [this](CheckBox& changed) { CheckCallBack(changed); });
      box->SetChecked(checked);
      return box;
    };
    auto* still = panel->Add<NineSlice>({.at = {165, 25}, .z = 1, .name = "NAME_STATIC_BG", .tag = slot},
                                        "Common_Gray.png", kArea);
    controls.still = addCheck(*still, kStaticCheck, "静态:", star.kind == MapStarKind::Fixed);
    // Left empty here, as UpdateFace fills in the positions once all slots are built.
    controls.position = addBox(*still, {225, 22.5F}, kPosition, kPositionBox, "位置:", "");
    auto* picks = still->Add<Menu>({.z = 3});
    auto value = Create<Label>("", TextStyle{.size = 18});
    value->SetName("NAME_LABEL_STARPOS");
    value->SetPosition(kPosition.Center());
    controls.value = value.Get();
    auto pick = MenuItemSpriteEx::create(
        editor::kFieldPicture, editor::kFieldPicture, "",
        [this](MenuItem& item) {
          PlayButtonSound();
          SetPoint(item);
        },
        kPosition, value);
    controls.pick = pick.Get();
    // Lies on the same spot as the position box and above it, so the button has to be hidden
    // before the box can be touched.
    picks->AddChild(pick, {.at = {225, 22.5F}, .name = kPicks[index], .tag = slot});

    auto* moving = panel->Add<NineSlice>({.at = {485, 25}, .z = 1, .name = "NAME_MOVED_BG", .tag = slot},
                                         "Common_Gray.png", kArea);
    controls.moving = addCheck(*moving, kMoveCheck, "运动:", star.kind == MapStarKind::Moving);
    editor::AddCaption(*moving, {175, 22.5F}, "编辑轨迹:", 18);
    auto* trackMenu = moving->Add<Menu>({.z = 3});
    auto edit = Create<Label>("编辑", textStyle(18));
    edit->SetPosition({50, 20});
    auto track = MenuItemSpriteEx::create(
        "Common_cuespeed_A.png", "Common_cuespeed_B.png", "",
        [this](MenuItem& item) {
          PlayButtonSound();
          EditTrack(item);
        },
        Size{100, 40}, edit);
    trackMenu->AddChild(track, {.at = {230, 22.5F}, .name = fmt::format("BTN_STAR_TRACK_{}", slot), .tag = slot});
  }
  UpdateFace();
  // Must follow the loop, because it goes through the control pointers of all slots.
  CheckEvent(*check_);
  SetTag(kTag);
  AddObNotification(editor::kPickedPoint);
  return true;
}

// Switches the positions alone; the radius and ID boxes can be typed into in either mode.
void PuzzleStar::CheckEvent(CheckBox& box) {
  const bool typing = box.IsChecked();
  for (const Controls& controls : controls_) {
    controls.position->SetEnabled(typing);
    controls.pick->SetVisible(!typing);
  }
}

// The name of the pressed box decides the kind, and both boxes are then set from it. Pressing the
// box that is already on therefore leaves it on, and one of the two stays checked.
void PuzzleStar::CheckCallBack(CheckBox& box) {
  const int slot = box.GetTag();
  if (slot < 0 || slot >= kStars) return;
  const auto index = static_cast<std::size_t>(slot);
  MapPuzzleStar& star = stars_[index];
  const bool still = box.GetName() == kStaticCheck;
  // Only the kind changes for a star that has a track, so going to fixed and back to moving keeps
  // the track.
  star.kind = still ? MapStarKind::Fixed : MapStarKind::Moving;
  // A star that starts to move without a track runs on the spot until one is drawn.
  if (!still && HasNoTrack(star.track)) {
    star.track.type = MapTrackType::Line;
    star.track.halfPeriod = 1;
    star.track.line.from = star.track.line.to = star.pos;
  }
  controls_[index].still->SetChecked(still);
  controls_[index].moving->SetChecked(!still);
}

void PuzzleStar::editBoxEditingDidEnd(EditBox& box) {
  const int slot = box.GetTag();
  if (slot < 0 || slot >= kStars) return;
  MapPuzzleStar& star = stars_[static_cast<std::size_t>(slot)];
  const std::string& name = box.GetName();
  const std::string text = box.GetText();
  if (name == kRadiusBox) {
    // A text without a leading number leaves the radius as it was.
    editor::ScanFloat(text, star.radius);
  } else if (name == kPositionBox) {
    // A lone "3" changes x and keeps y; UpdateFace then shows the full position again.
    editor::ScanPoint(text, star.pos);
  } else if (name == kIdBox) {
    std::int32_t id = 0;
    // The ID must be a positive number that nothing uses yet. The star's own ID counts as used
    // too, so typing it again changes nothing.
    if (editor::ScanInt(text, id) == 1 && id > 0 && !IsIdUsed(id)) star.name = id;
    // Puts the ID in force back into the box: a refused "abc" disappears, and an accepted "7x"
    // becomes "7".
    box.SetText(std::to_string(star.name));
  }
  UpdateFace();
}

bool PuzzleStar::IsIdUsed(std::int32_t id) const {
  if (std::ranges::any_of(stars_, [id](const MapPuzzleStar& star) { return star.name == id; })) return true;
  PuzzleEditTool* desk = Desk();
  // Without a desk or a named stage, the stars of this dialog are all there is to compare with.
  if (!desk || desk->CurrentName().empty()) return false;
  // The stage's switches and effects, with the stars as they stand here.
  TargetBallInfo stage = desk->CurrentStage();
  // Changes a local copy of the stage. An ID that a star gave up in this dialog is thus free
  // again, even while the desk's stage still lists it.
  stage.stars = stars_;
  return editor::IsIdTaken(stage, id);
}

void PuzzleStar::SetPoint(Node& sender) {
  // Stored before the desk is asked, since this name is the one link between the later point and
  // its slot.
  pickName_ = sender.GetName();
  editor::AskDeskForPoint();
}

void PuzzleStar::OnNotification(const std::string& name, const Value& value) {
  if (name != editor::kPickedPoint) return;
  if (const std::optional<MapItemPos> point = editor::PickedPoint(value)) SetValue(*point);
}

void PuzzleStar::SetValue(MapItemPos point) {
  // "BTNNAME_STAR_TWO" is found at index 1 and sets stars_[1]. A name that matches no button
  // leaves the stars unchanged.
  const auto pick = std::find(kPicks.begin(), kPicks.end(), pickName_);
  if (pick != kPicks.end()) stars_[static_cast<std::size_t>(pick - kPicks.begin())].pos = point;
  UpdateFace();
}

void PuzzleStar::EditTrack(Node& sender) {
  const int slot = sender.GetTag();
  if (slot < 0 || slot >= kStars) return;
  ShowTrackLayer(stars_[static_cast<std::size_t>(slot)].track, slot);
}

TrackLayer* PuzzleStar::ShowTrackLayer(const MapTrack& track, int slot) {
  // The track dialog takes the picked points meanwhile.
  trackSlot_ = slot;
  // The weak reference drops a track that comes back after this dialog is gone.
  return TrackLayer::OpenOver(*this, track, [self = Weak<PuzzleStar>(this)](const MapTrack& edited) {
    if (self) self->TrackCallBack(edited);
  });
}

void PuzzleStar::TrackCallBack(const MapTrack& track) {
  // Picked points are wanted here again now that the track dialog has delivered its result.
  AddObNotification(editor::kPickedPoint);
  if (trackSlot_ >= 0 && trackSlot_ < kStars) stars_[static_cast<std::size_t>(trackSlot_)].track = track;
}

void PuzzleStar::Save() {
  // Passes a pointer into stars_ and the full kStars, so slots still at their defaults go along.
  // The pointer is good only while the dialog lives; a listener that keeps the stars has to copy
  // them.
  if (listener_) listener_(stars_.data(), kStars);
}

// Writes to label and box alike, whichever is in use, so a change of mode shows the same position.
// Call it after each change of a star's pos.
void PuzzleStar::UpdateFace() {
  for (std::size_t slot = 0; slot < controls_.size(); ++slot) {
    const std::string text = editor::PointText(stars_[slot].pos);
    controls_[slot].value->SetText(text);
    controls_[slot].position->SetText(text);
  }
}
