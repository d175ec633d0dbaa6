#include "editor/dialogs/TrackLayer.h"

#include <algorithm>
#include <cmath>

#include "editor/PuzzleEditTool.h"
#include "editor/dialogs/FieldPair.h"
#include "engine/widgets/EditBox.h"
#include "framework/ui/UiKit.h"

using namespace engine;
using editor::FieldPair;

namespace {

constexpr Size kBase{700, 580};
constexpr Size kHeader{650, 90};
constexpr Size kPanel{650, 130};
constexpr float kDegreesPerRadian = 57.29577951308232F;

struct Field {
  const char* caption;
  const char* pick;
  const char* box;
  const char* placeholder;
  MapTrackType kind;
  Vec2 at;  // in its panel
};

// Line fields, then arc fields.
constexpr std::array<Field, 6> kFields = {{
    {"开始位置:", "BTN_FROM_POS", "NAME_FROM_POS", "0,0", MapTrackType::Line, {250, 45}},
    {"结束位置:", "BTN_TO_POS", "NAME_TO_POS", "0,0", MapTrackType::Line, {530, 45}},
    {"中心点:", "BTN_CENTERPOINT", "NAME_CENTERPOINT", "0,0", MapTrackType::Arc, {250, 72}},
    {"半径:", "BTN_RANGE", "NAME_RANGE", "0", MapTrackType::Arc, {530, 72}},
    {"开始角度:", "BTN_FROMANGLE", "NAME_FROMANGLE", "0", MapTrackType::Arc, {250, 25}},
    {"结束角度:", "BTN_TOANGLE", "NAME_TOANGLE", "0", MapTrackType::Arc, {530, 25}},
}};

std::string OneDecimal(float value) { return fmt::format("{:.1f}", value); }

// Counter-clockwise degrees of `point` seen from `center`, in (-180, 180].
float DirectionOf(MapItemPos point, MapItemPos center) {
  return std::atan2(point.y - center.y, point.x - center.x) * kDegreesPerRadian;
}

}  // namespace

Ref<TrackLayer> TrackLayer::create(const MapTrack& track) {
  auto dialog = Ref<TrackLayer>(new TrackLayer);
  return dialog->Init(track) ? dialog : nullptr;
}

TrackLayer* TrackLayer::OpenOver(Notification& opener, const MapTrack& track,
                                 std::function<void(const MapTrack&)> done) {
  opener.RemoveObNotification(editor::kPickedPoint);
  Ref<TrackLayer> dialog = create(track);
  if (!dialog) {
    opener.AddObNotification(editor::kPickedPoint);
    return nullptr;
  }
  dialog->addEvenListener(std::move(done));
  ModalManager::getInstance()->AddModalLayer(dialog);
  return dialog.Get();
}

TrackLayer::~TrackLayer() = default;

bool TrackLayer::Init(const MapTrack& track) {
  if (!BaseModeLayer::Init()) return false;
  track_ = track;
  setBaseSize(kBase);
  SetTitle("创建轨迹");
  quiet_ = true;
  check_->SetVisible(true);

  auto* header = panel_->Add<NineSlice>({.at = {kBase.width / 2, 450}, .z = 1, .name = "NAME_HEAD_BG"},
                                        "Common_Gray.png", kHeader);
  const auto addTimeBox = [this, header](Vec2 at, const char* name, const char* caption, float value) {
    auto* box = header->Add<EditBox>({.at = at, .z = 2, .name = name}, Size{100, 40}, editor::kFieldPicture);
    box->SetFont(LocFont(), 20);
    box->SetMaxLength(editor::kMostFieldCharacters);
    box->SetText(fmt::format("{:.2f}", value));
    box->SetOnEnded([this](EditBox& edited) { editBoxEditingDidEnd(edited); });
    editor::AddCaption(*header, at - Vec2(50, 0), caption, 20);
  };
  addTimeBox({230, 45}, "NAME_BOX_ARC", "半周期时长:", track_.halfPeriod);
  addTimeBox({540, 45}, "NAME_BOX_TIME", "开始的时间:", track_.startTime);

  std::array<Node*, 2> panels{};
  std::array<Menu*, 2> menus{};
  const std::array<const char*, 2> panelNames = {"NAME_LINE_BG", "NAME_ARC_BG"};
  const std::array<const char*, 2> titles = {"直线运动", "圆弧运动"};
  for (int kind = 0; kind < 2; ++kind) {
    const auto slot = static_cast<std::size_t>(kind);
    panels[slot] = panel_->Add<NineSlice>(
        {.at = {kBase.width / 2, 325 - 140 * static_cast<float>(kind)}, .z = 1, .name = panelNames[slot]},
        "Common_Gray.png", kPanel);
    menus[slot] = panels[slot]->Add<Menu>({.z = 3});
    kinds_.push_back(editor::AddKindBox(*panels[slot], {25, 108}, kind, static_cast<int>(track_.type) == kind,
                                        titles[slot], [this](CheckBox& box) { SelTrackType(box); }));
  }
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const Field& field = kFields[i];
    const auto panel = static_cast<std::size_t>(field.kind);
    fields_[i] = editor::AddFieldPair(
        *panels[panel], *menus[panel], field.at,
        {.caption = field.caption, .boxName = field.box, .pickName = field.pick, .valueName = "NAME_LABLE_LINE"},
        [this](EditBox& box) { editBoxEditingDidEnd(box); }, [this](Node& sender) { SetPoint(sender); });
    fields_[i].box->SetPlaceholder(field.placeholder);
  }
  // What the kind's own boxes show at first; the other kind's stay empty.
  UpdateFace();
  CheckEvent(*check_);

  UpdateMenuState();
  SetTag(kTag);
  AddObNotification(editor::kPickedPoint);
  return true;
}

void TrackLayer::CheckEvent(CheckBox& box) {
  const bool typing = box.IsChecked();
  for (const FieldPair& field : fields_) field.SetTyping(typing);
}

void TrackLayer::Save() {
  if (PuzzleEditTool* desk = Desk()) desk->SetPointRecord(false);
  if (listener_) listener_(track_);
}

void TrackLayer::OnNotification(const std::string& name, const Value& value) {
  if (name != editor::kPickedPoint) return;
  if (const std::optional<MapItemPos> point = editor::PickedPoint(value)) SetValue(*point);
}

void TrackLayer::SetPoint(Node& sender) {
  pickName_ = sender.GetName();
  if (!editor::AskDeskForPoint()) return;
  Desk()->SetPointRecord(true);
}

void TrackLayer::SetValue(MapItemPos point) {
  MapTrack::Arc& arc = track_.arc;
  if (pickName_ == "BTN_FROM_POS") {
    track_.line.from = point;
  } else if (pickName_ == "BTN_TO_POS") {
    track_.line.to = point;
  } else if (pickName_ == "BTN_CENTERPOINT") {
    arc.center = point;
  } else if (pickName_ == "BTN_RANGE") {
    arc.range = std::hypot(point.x - arc.center.x, point.y - arc.center.y);
  } else if (pickName_ == "BTN_FROMANGLE") {
    if (Desk()) arc.from = DirectionOf(point, arc.center);
  } else if (pickName_ == "BTN_TOANGLE") {
    if (Desk()) {
      const float angle = DirectionOf(point, arc.center);
      arc.to = angle < 0 ? angle + 360 : angle;
    }
  }
  UpdateFace();
}

void TrackLayer::SelTrackType(CheckBox& box) {
  const auto was = track_.type;
  track_.type = static_cast<MapTrackType>(editor::CheckOnly(kinds_, box.GetTag()));
  // A line's first end and an arc's centre are the same point; nothing else carries over.
  if (was == MapTrackType::Line && track_.type == MapTrackType::Arc) track_.arc.center = track_.line.from;
  if (was == MapTrackType::Arc && track_.type == MapTrackType::Line) track_.line.from = track_.arc.center;
  UpdateMenuState();
}

void TrackLayer::editBoxEditingDidEnd(EditBox& box) {
  const std::string& name = box.GetName();
  const std::string text = box.GetText();
  MapTrack::Arc& arc = track_.arc;
  if (name == "NAME_BOX_ARC") {
    editor::ScanFloat(text, track_.halfPeriod);
  } else if (name == "NAME_BOX_TIME") {
    editor::ScanFloat(text, track_.startTime);
  } else {
    // Only the kind's own fields take what is typed: the other kind's would not reach the stage.
    const auto field = std::find_if(kFields.begin(), kFields.end(), [&name](const Field& f) { return name == f.box; });
    if (field == kFields.end()) return;
    if (field->kind != track_.type) {
      box.SetText("");
      return;
    }
    if (name == "NAME_FROM_POS") editor::ScanPoint(text, track_.line.from);
    if (name == "NAME_TO_POS") editor::ScanPoint(text, track_.line.to);
    if (name == "NAME_CENTERPOINT") editor::ScanPoint(text, arc.center);
    if (name == "NAME_RANGE") editor::ScanFloat(text, arc.range);
    if (name == "NAME_FROMANGLE") editor::ScanFloat(text, arc.from);
    if (name == "NAME_TOANGLE") editor::ScanFloat(text, arc.to);
  }
  UpdateFace();
}

void TrackLayer::UpdateFace() {
  const bool line = track_.type == MapTrackType::Line;
  fields_[0].Show(line ? editor::PointText(track_.line.from) : "");
  fields_[1].Show(line ? editor::PointText(track_.line.to) : "");
  if (line) return;
  const MapTrack::Arc& arc = track_.arc;
  fields_[2].Show(editor::PointText(arc.center));
  fields_[3].Show(OneDecimal(arc.range));
  fields_[4].Show(OneDecimal(arc.from));
  fields_[5].Show(OneDecimal(arc.to));
}

void TrackLayer::UpdateMenuState() {
  if (PuzzleEditTool* desk = Desk()) {
    desk->SetPointRecord(false);
    desk->SetPointRecord(true);
  }
  for (std::size_t i = 0; i < kFields.size(); ++i) fields_[i].SetPickEnabled(kFields[i].kind == track_.type);
}
