/*
 * Runs the dialog for one puzzle switch on a private copy, entry_, and hands it to a listener on
 * save or delete. Every kind has its panel on screen, but only the chosen kind's fields show
 * values and take picks. Box and button names derive from a field's key; the typed path
 * (editBoxEditingDidEnd) and the picked path (SetPoint, OnNotification, SetValue) branch on those
 * names, then UpdateFace redraws. A boundary switch is stored as middle and range but edited as
 * two ends, start_ and end_, which GetBdSwitchValue converts back.
 */
#include "editor/dialogs/SwitchLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "editor/PuzzleEditTool.h"
#include "editor/dialogs/ColorLayer.h"
#include "engine/widgets/EditBox.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr Size kSize{850, 650};
constexpr char kEnglishFont[] = "String.bundle/App_en.ttf";
constexpr int kKinds = 4;
constexpr int kSides = 6;  // cushions and pockets
// The hidden flags look like the kind boxes.
constexpr char kKindOff[] = "gs_singlebt_pr.png";
constexpr char kKindOn[] = "gs_singlebt_Nm.png";

struct Kind {
  const char* panel;
  const char* title;
};
// The order is that of MapSwitchType, whose value is used as the index. The panel names also serve
// to find the panels again in UpdateBtnState and ColorCallBack, and the latter expects Push at 0
// and Double at 3.
constexpr std::array<Kind, kKinds> kPanels = {{{"NAME_PUSH_BG", "按压开关"},
                                               {"NAME_BOUND_BG", "碰库开关"},
                                               {"NAME_HOLE_BG", "进洞开关"},
                                               {"NAME_DOUBLE_BG", "双开关〓"}}};

// The cushions at the table's two ends measure along y, the four rails along x.
bool AlongY(int cushion) { return cushion == 1 || cushion == 4; }

// Two decimals and a comma without a space: (1.5, 2) gives "1.50,2.00", a form ScanPoint can read
// back.
std::string Point(MapItemPos p) { return fmt::format("{:.2f},{:.2f}", p.x, p.y); }
std::string Real(float v) { return fmt::format("{:.2f}", v); }
float Distance(MapItemPos a, MapItemPos b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Typed "x, y": as many of the two as were read.
void ScanPoint(const std::string& text, MapItemPos& point) {
  float x = point.x;
  float y = point.y;
  // The space in the format also matches no space, so "3,4" and "3, 4" both set the whole point,
  // while "3" alone changes x and keeps the old y.
  const int read = std::sscanf(text.c_str(), "%f, %f", &x, &y);
  if (read >= 1) point.x = x;
  if (read >= 2) point.y = y;
}

bool ScanReal(const std::string& text, float& value) { return std::sscanf(text.c_str(), "%f", &value) == 1; }
bool ScanWhole(const std::string& text, std::int32_t& value) { return std::sscanf(text.c_str(), "%d", &value) == 1; }

}  // namespace

Ref<SwitchLayer> SwitchLayer::create(const MapPuzzleSwitch& entry, bool isNew) {
  return Create<SwitchLayer>(entry, isNew);
}

bool SwitchLayer::Init(const MapPuzzleSwitch& entry, bool isNew) {
  if (!BaseModeLayer::Init()) return false;
  entry_ = entry;
  isNew_ = isNew;
  quiet_ = true;
  setBaseSize(kSize);
  SetTitle("创建开关");
  check_->SetVisible(true);
  if (PuzzleEditTool* desk = Desk(); desk && isNew) entry_.name = desk->AutoCreateId();
  // A push pad and pad a of a double are one place: the kind may change between them.
  if (entry_.type == MapSwitchType::Double) {
    entry_.push.pos = entry_.pair.a;
    entry_.push.radius = entry_.pair.ra;
  } else {
    entry_.pair.a = entry_.push.pos;
    entry_.pair.ra = entry_.push.radius;
  }
  // The two ends are worked out once here and lead from then on: middle 10 with range 3 gives 7
  // and 13, and later edits change the ends and recompute middle and range from them.
  start_ = entry_.boundary.middle - entry_.boundary.range;
  end_ = entry_.boundary.middle + entry_.boundary.range;

  auto label = Create<Label>("DEL", TextStyle{.font = kEnglishFont, .size = 18, .color = {255, 0, 0}});
  auto del = MenuItemSpriteEx::create("UserLv_30.png", "UserLv_20.png", "", [this](MenuItem& item) { Delete(item); });
  label->SetPosition(del->GetContentCenter());
  del->AddChildEx(label);
  menu_->AddChild(del, {.at = {kSize.width - 120, kSize.height - 50}, .name = "DEL", .visible = !isNew_});

  for (int kind = 0; kind < kKinds; ++kind) BuildPanel(static_cast<MapSwitchType>(kind));
  UpdateBtnState();
  UpdateFace();
  AddObNotification(editor::kPickedPoint);
  SetTag(kTag);
  return true;
}

void SwitchLayer::BuildPanel(MapSwitchType type) {
  const int kind = static_cast<int>(type);
  const bool pair = type == MapSwitchType::Double;
  const Size size{800, pair ? 170.F : 120.F};
  const Kind& look = kPanels[static_cast<std::size_t>(kind)];
  auto* panel = panel_->Add<NineSlice>(
      {.at = {kSize.width / 2, 510 - 125 * static_cast<float>(kind)}, .z = pair ? 2 : 1, .name = look.panel},
      "Common_Gray.png", size);
  const float top = pair ? 140 : 85;
  const float foot = 40;

  CheckBox* box = editor::AddKindBox(*panel, {40, top}, kind, entry_.type == type, look.title,
                                     [this](CheckBox& sender) { SelSwitchCallBack(sender); });
  box->SetName(fmt::format("SwitchKind_{}", kind));
  kinds_.push_back(box);
  editor::AddShownBox(*panel, {300, top}, {100, 40}, "开关ID:", 18, kEnglishFont, 20, std::to_string(entry_.name))
      ->SetName("SwitchId");
  auto* menu = panel->Add<Menu>({.z = 3});

  // Makes one field from its key: "RADIUS" gives the box "NAME_RADIUS" and the button
  // "BTN_RADIUS". SetValue and editBoxEditingDidEnd compare with these full names and UpdateFace
  // with the bare key, so a key cannot be renamed here alone.
  const auto add = [&](std::string_view key, std::string_view caption, Vec2 at) {
    const std::string box = "NAME_" + std::string(key);
    const std::string pick = "BTN_" + std::string(key);
    Field field{.key = std::string(key), .kind = kind};
    field.pair = editor::AddFieldPair(
        *panel, *menu, at,
        {.caption = caption,
         .boxName = box,
         .pickName = pick,
         .valueName = "NAME_LABEL_VALUE",
         .size = {140, 40},
         .captionSize = 18,
         .valueSize = 20},
        [this](EditBox& edited) { editBoxEditingDidEnd(edited); }, [this](Node& sender) { SetPoint(sender); });
    field.pair.pick->SetTag(kind);
    fields_.push_back(std::move(field));
  };
  // The button's tag carries the kind to SelColor, and the label's name lets ColorCallBack find it
  // again. The label has text only if this is the entry's kind and its colour has a name;
  // otherwise it starts empty.
  const auto colour = [&](std::string_view name, float y) {
    panel->Add<Label>({.at = {640, y}, .z = 2, .anchor = anchor::kRight}, "开关颜色:", TextStyle{.size = 20});
    auto button = MenuItemSpriteEx::create("Common_cuespeed_A.png", "Common_cuespeed_B.png", "",
                                           [this](MenuItem& item) { SelColor(item); });
    menu->AddChild(button, {.at = {680, y}, .name = name, .tag = kind, .scale = 0.7F});
    const std::int32_t color = pair ? entry_.pair.color : entry_.push.color;
    const bool shown = entry_.type == type && editor::ColourName(color);
    panel->Add<Label>({.at = {720, y},
                       .z = 2,
                       .anchor = anchor::kLeft,
                       .name = "NAME_COLOR_TITILE",
                       .color = editor::ColourOf(color)},
                      shown ? editor::ColourName(color) : "", TextStyle{.font = LocFont(), .size = 18});
  };

  switch (type) {
    case MapSwitchType::Push:
      add("LOCATION", "位置:", {210, foot});
      add("RADIUS", "半径:", {430, foot});
      colour("BTN_PUSH_COLOR", foot);
      break;
    case MapSwitchType::Boundary:
      add("BOUNDINDEX", "库边ID:", {210, foot});
      add("MIDPOS", "开始点:", {460, foot});
      add("WIDTH", "结束点:", {710, foot});
      break;
    case MapSwitchType::Hole:
      add("HOLEINDEX", "球洞编号:", {210, foot});
      break;
    case MapSwitchType::Double: {
      add("A_LOCATION", "a位置", {210, 90});
      add("A_RADIUS", "a半径", {430, 90});
      add("B_LOCATION", "b位置", {210, 35});
      add("B_RADIUS", "b半径", {430, 35});
      colour("BTN_DOUBLE_COLOR", top);
      for (const auto& [name, caption, y, hidden] :
           {std::tuple{"NAME_HIDE_A", "A隐藏", 90.F, entry_.pair.ha}, {"NAME_HIDE_B", "B隐藏", 35.F, entry_.pair.hb}}) {
        auto* hide = panel->Add<CheckBox>({.at = {560, y}, .z = 2, .anchor = anchor::kLeft, .name = name}, kKindOff,
                                          kKindOn, [this](CheckBox& sender) { HideCheckCallBack(sender); });
        hide->SetChecked(hidden);
        panel->Add<Label>({.at = {570 + hide->GetContentSize().width, y}, .z = 2, .anchor = anchor::kLeft}, caption,
                          TextStyle{.size = 18});
      }
      break;
    }
  }
}

void SwitchLayer::CheckEvent(CheckBox& box) {
  // Acts on the boxes of all kinds. The pick buttons are not touched here; they follow the chosen
  // kind in UpdateBtnState.
  for (const Field& field : fields_) field.pair.SetTyping(box.IsChecked());
}

void SwitchLayer::Save() {
  if (listener_) listener_(entry_, isNew_ ? EventOpreate::Add : EventOpreate::Modify);
}

void SwitchLayer::Delete(Node& /*sender*/) {
  if (listener_) listener_(entry_, EventOpreate::Delete);
  Close();
}

void SwitchLayer::SetPoint(Node& sender) {
  pickName_ = sender.GetName();
  editor::AskDeskForPoint();
}

void SwitchLayer::OnNotification(const std::string& name, const Value& value) {
  if (name != editor::kPickedPoint) return;
  if (const std::optional<MapItemPos> point = editor::PickedPoint(value)) SetValue(*point);
}

void SwitchLayer::SetValue(MapItemPos point) {
  PuzzleEditTool* desk = Desk();
  MapPuzzleSwitch::Push& push = entry_.push;
  MapPuzzleSwitch::Double& pair = entry_.pair;
  if (pickName_ == "BTN_LOCATION" || pickName_ == "BTN_A_LOCATION") {
    // The push pad and pad a move together, which keeps them equal if the kind is later changed
    // between Push and Double.
    push.pos = pair.a = point;
  } else if (pickName_ == "BTN_RADIUS" || pickName_ == "BTN_A_RADIUS") {
    // The radius reaches from the centre to the picked point: centre (1, 2) and point (4, 6) give
    // 5. pair.a serves for a push pad as well, since both places are kept equal.
    push.radius = pair.ra = Distance(pair.a, point);
  } else if (pickName_ == "BTN_B_LOCATION") {
    pair.b = point;
  } else if (pickName_ == "BTN_B_RADIUS") {
    pair.rb = Distance(pair.b, point);
  } else if (pickName_ == "BTN_BOUNDINDEX") {
    // A negative answer leaves the index alone, and the same goes for pockets below. Without a
    // desk the index becomes 0.
    const int cushion = desk ? desk->IsInBoundary(point) : 0;
    if (cushion >= 0) entry_.boundary.index = cushion;
  } else if (pickName_ == "BTN_HOLEINDEX") {
    const int pocket = desk ? desk->IsInHole(point) : 0;
    if (pocket >= 0) entry_.hole.index = pocket;
  } else if ((pickName_ == "BTN_MIDPOS" || pickName_ == "BTN_WIDTH") && desk &&
             desk->IsInBoundary(point) == entry_.boundary.index) {
    // Only a point on the cushion already chosen gets here, and only the coordinate that runs
    // along that cushion counts.
    const float v = AlongY(entry_.boundary.index) ? point.y : point.x;
    if (pickName_ == "BTN_MIDPOS") {
      // A pick past the other end moves the interval instead of being refused: with ends 2 and 5,
      // a start picked at 8 makes 5 the start and 8 the end. An end picked at 1 would likewise
      // give 1 and 2.
      if (v > end_) {
        start_ = std::exchange(end_, v);
      } else {
        start_ = v;
      }
    } else if (v < start_) {
      end_ = std::exchange(start_, v);
    } else {
      end_ = v;
    }
    GetBdSwitchValue();
  }
  UpdateFace();
}

void SwitchLayer::GetBdSwitchValue() {
  // Typed ends are not put in order, so the smaller one is found here: start 9 and end 5 give
  // middle 7 and range 2. Range is half the distance between the ends.
  const float low = std::min(start_, end_);
  const float high = std::max(start_, end_);
  entry_.boundary.middle = low + (high - low) * 0.5F;
  entry_.boundary.range = std::abs(end_ - start_) * 0.5F;
}

void SwitchLayer::editBoxEditingDidEnd(EditBox& box) {
  const std::string name = box.GetName();
  const std::string text = box.GetText();
  MapPuzzleSwitch::Push& push = entry_.push;
  MapPuzzleSwitch::Double& pair = entry_.pair;
  // Cushions and pockets are numbered 0 to 5; another number would name nothing on the table.
  const auto side = [&text](std::int32_t& index, std::int32_t unread, const char* refusal) {
    // unread stands in when the text holds no number: 0 for a cushion, -1 for a pocket. -1 means
    // leave the index as it is, so an unreadable pocket is ignored without a message, while an
    // unreadable cushion becomes 0. A typed 6 or -2 brings the toast and changes nothing.
    std::int32_t typed = unread;
    if (!ScanWhole(text, typed)) typed = unread;
    if (typed == -1) return;
    if (typed < 0 || typed >= kSides) return Toast("MODE_TAG_SWITCHINDEX", refusal);
    index = typed;
  };
  if (name == "NAME_LOCATION" || name == "NAME_A_LOCATION") {
    ScanPoint(text, pair.a);
    push.pos = pair.a;
  } else if (name == "NAME_RADIUS" || name == "NAME_A_RADIUS") {
    if (ScanReal(text, pair.ra)) push.radius = pair.ra;
  } else if (name == "NAME_BOUNDINDEX") {
    side(entry_.boundary.index, 0, "库边编号只能是 0 到 5");
  } else if (name == "NAME_MIDPOS" || name == "NAME_WIDTH") {
    float& value = name == "NAME_MIDPOS" ? start_ : end_;
    // Unlike the radii, which keep their value, an unreadable end becomes 0.
    if (!ScanReal(text, value)) value = 0;
    GetBdSwitchValue();
  } else if (name == "NAME_HOLEINDEX") {
    side(entry_.hole.index, -1, "球洞编号只能是 0 到 5");
  } else if (name == "NAME_B_LOCATION") {
    ScanPoint(text, pair.b);
  } else if (name == "NAME_B_RADIUS") {
    ScanReal(text, pair.rb);
  }
  UpdateFace();
}

void SwitchLayer::HideCheckCallBack(CheckBox& box) {
  if (box.GetName() == "NAME_HIDE_A") entry_.pair.ha = box.IsChecked();
  if (box.GetName() == "NAME_HIDE_B") entry_.pair.hb = box.IsChecked();
}

void SwitchLayer::SelSwitchCallBack(CheckBox& box) {
  // A tag outside the known kinds is dropped before it could be cast to a switch type.
  const int kind = box.GetTag() - editor::kKindTag;
  if (kind < 0 || kind >= kKinds) return;
  editor::CheckOnly(kinds_, box.GetTag());
  entry_.type = static_cast<MapSwitchType>(kind);
  UpdateBtnState();
}

void SwitchLayer::SelColor(Node& sender) {
  // Remembers whose colour is being chosen, because the answer comes later in ColorCallBack. The
  // tag is the panel's kind: 0 for Push, 3 for Double.
  colorTarget_ = sender.GetTag();
  auto dialog = Create<::ColorLayer>();
  if (!dialog) return;
  dialog->addEvenListener(WhileAlive(this, [this](MapSwitchColor color) { ColorCallBack(color); }));
  ModalManager::getInstance()->AddModalLayer(dialog);
}

void SwitchLayer::ColorCallBack(MapSwitchColor color) {
  const auto value = static_cast<std::int32_t>(color);
  // A colour without a name is refused before anything is stored, so entry_ and the label change
  // together.
  if (!editor::ColourName(value)) return;
  (colorTarget_ != 0 ? entry_.pair.color : entry_.push.color) = value;
  const bool pair = colorTarget_ != 0;
  Node* panel = panel_->FindChild(kPanels[pair ? 3 : 0].panel);
  if (auto* label = panel ? panel->FindChild<Label>("NAME_COLOR_TITILE") : nullptr) {
    label->SetText(editor::ColourName(value));
    label->SetColor(editor::ColourOf(value));
  }
}

void SwitchLayer::UpdateBtnState() {
  if (PuzzleEditTool* desk = Desk()) {
    desk->SetPointRecord(false);
    desk->SetPointRecord(true);
  }
  const int chosen = static_cast<int>(entry_.type);
  // Picks are open only for the chosen kind, because SetValue goes by the button's name and does
  // not look at the type.
  for (const Field& field : fields_) field.pair.SetPickEnabled(field.kind == chosen);
  for (int kind = 0; kind < kKinds; ++kind) {
    Node* panel = panel_->FindChild(kPanels[static_cast<std::size_t>(kind)].panel);
    if (!panel) continue;
    for (const char* name : {"BTN_PUSH_COLOR", "BTN_DOUBLE_COLOR"}) {
      // Both names are tried on each panel, and a panel without that button is skipped. The button
      // sits inside the panel's menu, hence the search through descendants; the hide boxes are
      // direct children.
      if (auto* button = panel->FindDescendant<MenuItem>(name)) button->SetEnabled(kind == chosen);
    }
    for (const char* name : {"NAME_HIDE_A", "NAME_HIDE_B"}) {
      if (auto* hide = panel->FindChild<CheckBox>(name)) hide->SetEnabled(kind == chosen);
    }
  }
}

void SwitchLayer::UpdateFace() {
  const int chosen = static_cast<int>(entry_.type);
  const MapPuzzleSwitch::Double& pair = entry_.pair;
  for (const Field& field : fields_) {
    const editor::FieldPair& shown = field.pair;
    // Fields of the other kinds are blanked, but their values stay in entry_, so a redraw after
    // switching back can show them again.
    if (field.kind != chosen) {
      shown.Show("");
      continue;
    }
    const std::string& key = field.key;
    if (key == "LOCATION" || key == "A_LOCATION") shown.Show(Point(pair.a));
    if (key == "RADIUS" || key == "A_RADIUS") shown.Show(Real(pair.ra));
    if (key == "B_LOCATION") shown.Show(Point(pair.b));
    if (key == "B_RADIUS") shown.Show(Real(pair.rb));
    if (key == "BOUNDINDEX") shown.Show(std::to_string(entry_.boundary.index));
    if (key == "MIDPOS") shown.Show(Real(start_));
    if (key == "WIDTH") shown.Show(Real(end_));
    if (key == "HOLEINDEX") shown.Show(std::to_string(entry_.hole.index));
  }
}
