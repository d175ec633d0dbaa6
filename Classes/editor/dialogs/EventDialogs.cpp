/*
 * Edits the events of a stage through nested dialogs that each work on their own copy of the data.
 * The event list opens a dialog for one event, that dialog holds two lists, and a press in either
 * list opens a dialog for one switch or effect. A finished record comes back through a listener
 * together with an operation; Apply puts it into the vector at the remembered 1-based selection,
 * and the cells are rebuilt. The selection must be set before a dialog opens, because the answer
 * carries no index. Changes to an event's halves reach the event list through
 * SwitchAndReuslt::Save.
 */
#include "editor/dialogs/EventDialogs.h"

#include "editor/PuzzleEditTool.h"
#include "editor/dialogs/ResultLayer.h"
#include "editor/dialogs/SwitchLayer.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr char kEnglishFont[] = "String.bundle/App_en.ttf";
constexpr Size kCellButton{100, 50};

// Rounds up, with one extra cell for "New": 3 entries in 3 columns make 4 cells, and (3 + 1 + 2) /
// 3 = 2 rows. An empty list still gets one row. `columns` must not be 0.
std::size_t RowsFor(std::size_t entries, std::size_t columns) { return (entries + 1 + columns - 1) / columns; }

// The list's cells, "New" first, as buttons on rows of the list.
void FillList(ListView& list, std::size_t entries, std::size_t columns, Size row, float step, float left,
              const std::function<std::string(std::size_t)>& caption,
              const std::function<std::string(std::size_t)>& name, const std::function<void(int)>& pressed) {
  // Starting from an empty list makes this usable for each refresh: after a deletion the cells are
  // numbered without a gap again.
  list.RemoveAllItems();
  const std::size_t cells = entries + 1;
  for (std::size_t first = 0; first < cells; first += columns) {
    auto plate = Create<NineSlice>("Common_Cell_gray.png", row);
    auto* buttons = plate->Add<Menu>({.z = 1});
    for (std::size_t cell = first; cell < std::min(cells, first + columns); ++cell) {
      // The tag runs on across the rows: with 3 columns the second row starts at tag 3, which
      // stands for entry 2.
      const int tag = static_cast<int>(cell);
      auto button = MenuItemSpriteEx::create(
          "puzzletool_bt.png", "puzzletool_bt.png", "",
          [pressed, tag](MenuItem&) {
            PlayButtonSound();
            pressed(tag);
          },
          kCellButton, cell == 0 ? std::string("New") : caption(cell), 20);
      // Left edges on the steps of the row.
      const float x = step * static_cast<float>(cell - first) + left + kCellButton.width / 2;
      // x is the button's centre. With a step of 120 and a left of 15, the second column gives 120
      // + 15 + 50 = 185, so its left edge lies at 135.
      buttons->AddChild(button, {.at = {x, row.height / 2}, .name = name(cell), .tag = tag});
    }
    list.AddItem(plate);
  }
}

// The red "DEL" of the dialogs that edit an existing entry.
MenuItem* AddDeleteButton(Menu& menu, Vec2 at, std::function<void()> action) {
  auto label = Create<Label>("DEL", TextStyle{.font = kEnglishFont, .size = 18, .color = {255, 0, 0}});
  auto button = MenuItemSpriteEx::create("UserLv_30.png", "UserLv_20.png", "",
                                         [action = std::move(action)](MenuItem&) { action(); });
  label->SetPosition(button->GetContentCenter());
  button->AddChildEx(label);
  return menu.AddChild(button, {.at = at, .name = "DEL"});
}

}  // namespace

// ---- ExtenListLayer

Ref<ExtenListLayer> ExtenListLayer::create(ExtenType type, const MapPuzzleEvent& event) {
  return Create<ExtenListLayer>(type, event);
}

// Copies the whole event although one half is shown; the owner later reads back the half this list
// edits. Reload comes last because it needs type_, event_ and list_.
bool ExtenListLayer::Init(ExtenType type, const MapPuzzleEvent& event) {
  type_ = type;
  event_ = event;
  SetContentSize({370, 340});
  list_ = Add<ListView>(
      {.z = 1, .anchor = anchor::kBottomLeft, .name = type == ExtenType::Switch ? "SwitchList" : "ResultList"});
  list_->SetContentSize({370, 340});
  Reload();
  return true;
}

std::size_t ExtenListLayer::Entries() const {
  return type_ == ExtenType::Switch ? event_.switches.size() : event_.results.size();
}

// Must run after each change of event_, as menuCallBack turns a cell's tag straight into an index.
// The captions count from 1: two switches give "New", "SWITCH:1" and "SWITCH:2".
void ExtenListLayer::Reload() {
  rows_ = RowsFor(Entries(), kColumns);
  const bool switches = type_ == ExtenType::Switch;
  FillList(
      *list_, Entries(), kColumns, {370, 65}, 120, 15,
      [switches](std::size_t cell) { return fmt::format("{}:{}", switches ? "SWITCH" : "RESULT", cell); },
      [switches](std::size_t cell) { return fmt::format("{}Cell_{}", switches ? "Switch" : "Result", cell); },
      [this](int tag) { menuCallBack(tag); });
}

void ExtenListLayer::menuCallBack(int tag) {
  // Tag 0 gives -1, which wraps to the largest std::size_t. It fails the checks below, as does a
  // tag past the end, and both lead to the dialog for a new entry.
  const auto entry = static_cast<std::size_t>(tag - 1);
  if (type_ == ExtenType::Switch) {
    if (tag > 0 && entry < event_.switches.size()) {
      createSwitchLayer(event_.switches[entry], tag - 1);
    } else {
      // 0 matches no entry, so a Modify or Delete coming from this dialog would change nothing;
      // Add does not look at the selection.
      selected_ = 0;
      auto dialog = SwitchLayer::create(MapPuzzleSwitch{}, true);
      if (!dialog) return;
      dialog->addEvenListener(
          WhileAlive(this, [this](const MapPuzzleSwitch& item, EventOpreate op) { switchCallBack(item, op); }));
      ModalManager::getInstance()->AddModalLayer(dialog);
    }
    return;
  }
  if (tag > 0 && entry < event_.results.size()) {
    createResultLayer(event_.results[entry], tag - 1);
    return;
  }
  selected_ = 0;
  // A new effect goes to its dialog with defaultOn set and a track half period of 1, whatever the
  // record's own defaults are.
  MapPuzzleSwitchResult effect;
  effect.defaultOn = true;
  effect.track.halfPeriod = 1;
  auto dialog = ResultLayer::create(effect, true);
  if (!dialog) return;
  dialog->addEvenListener(
      WhileAlive(this, [this](const MapPuzzleSwitchResult& item, EventOpreate op) { resultCallBack(item, op); }));
  ModalManager::getInstance()->AddModalLayer(dialog);
}

// `i` counts from 0 while selected_ stores i + 1, which leaves 0 free for "none". Returns null if
// the dialog could not be made; otherwise a plain pointer that does not keep the dialog alive.
SwitchLayer* ExtenListLayer::createSwitchLayer(const MapPuzzleSwitch& entry, int i) {
  selected_ = i + 1;
  auto dialog = SwitchLayer::create(entry, false);
  if (!dialog) return nullptr;
  dialog->addEvenListener(
      WhileAlive(this, [this](const MapPuzzleSwitch& item, EventOpreate op) { switchCallBack(item, op); }));
  ModalManager::getInstance()->AddModalLayer(dialog);
  return dialog.Get();
}

// The counterpart for effects, with the same rule for `i` and the same null result; its answers go
// to resultCallBack, which changes event_.results.
ResultLayer* ExtenListLayer::createResultLayer(const MapPuzzleSwitchResult& entry, int i) {
  selected_ = i + 1;
  auto dialog = ResultLayer::create(entry, false);
  if (!dialog) return nullptr;
  dialog->addEvenListener(
      WhileAlive(this, [this](const MapPuzzleSwitchResult& item, EventOpreate op) { resultCallBack(item, op); }));
  ModalManager::getInstance()->AddModalLayer(dialog);
  return dialog.Get();
}

namespace {

// What a dialog hands back to the entries of a list; `selected` is 1-based.
template <class Entry>
void Apply(std::vector<Entry>& entries, int selected, const Entry& entry, EventOpreate operation) {
  // Checked against the vector as it stands now: with 3 entries, 1 to 3 pass while 0 and 4 do not,
  // so a selection that no longer fits is ignored instead of indexing out of range.
  const bool chosen = selected >= 1 && static_cast<std::size_t>(selected) <= entries.size();
  switch (operation) {
    case EventOpreate::Add:
      entries.push_back(entry);
      break;
    case EventOpreate::Modify:
      if (chosen) entries[static_cast<std::size_t>(selected - 1)] = entry;
      break;
    case EventOpreate::Delete:
      // The entries behind the erased one move down by one index, which is why the callers rebuild
      // their cells right afterwards.
      if (chosen) entries.erase(entries.begin() + (selected - 1));
      break;
  }
}

}  // namespace

void ExtenListLayer::switchCallBack(const MapPuzzleSwitch& entry, EventOpreate operation) {
  Apply(event_.switches, selected_, entry, operation);
  Reload();
}

void ExtenListLayer::resultCallBack(const MapPuzzleSwitchResult& entry, EventOpreate operation) {
  Apply(event_.results, selected_, entry, operation);
  Reload();
}

// ---- SwitchAndReuslt

Ref<SwitchAndReuslt> SwitchAndReuslt::create(const MapPuzzleEvent& event, bool isNew) {
  return Create<SwitchAndReuslt>(event, isNew);
}

// Each list receives its own copy of the event. event_ here keeps the state the dialog was opened
// with until Save joins the two halves.
bool SwitchAndReuslt::Init(const MapPuzzleEvent& event, bool isNew) {
  // The base goes first, since the steps below already use its menu_ and panel_.
  if (!BaseModeLayer::Init()) return false;
  event_ = event;
  isNew_ = isNew;
  constexpr Size kSize{800, 500};
  setBaseSize(kSize);
  SetTitle("创建事件");
  AddDeleteButton(*menu_, {kSize.width - 120, kSize.height - 50}, [this] { Delete(); });
  panel_->Add<Sprite>({.at = {kSize.width / 2, 200}, .z = 1, .rotation = 90}, "TeachGame_Dotted_Line.png");
  panel_->Add<Label>({.at = {kSize.width / 4, 390}, .z = 2}, "开关列表", TextStyle{.size = 22});
  panel_->Add<Label>({.at = {kSize.width * 3 / 4, 390}, .z = 2}, "效果列表", TextStyle{.size = 22});
  auto switches = ExtenListLayer::create(ExtenListLayer::ExtenType::Switch, event);
  auto results = ExtenListLayer::create(ExtenListLayer::ExtenType::Result, event);
  // Both lists are required: Save dereferences switches_ and results_ without a check.
  if (!switches || !results) return false;
  switches_ = panel_->AddChild(switches, {.at = {25, 25}, .z = 2});
  results_ = panel_->AddChild(results, {.at = {kSize.width / 2 + 5, 25}, .z = 2});
  SetTag(kTag);
  return true;
}

// Takes the switches from the left list and the effects from the right one, because each list
// shows and edits just that half of its copy.
void SwitchAndReuslt::Save() {
  // A field added to MapPuzzleEvent must be carried over here as well; the designated initializers
  // would otherwise leave it at its default.
  event_ = {.switches = switches_->Event().switches, .results = results_->Event().results};
  if (listener_) listener_(event_, isNew_ ? EventOpreate::Add : EventOpreate::Modify);
}

void SwitchAndReuslt::Delete() {
  PlayButtonSound();
  // The event list deletes by its own selection, so the record passed along does not decide which
  // event goes.
  if (listener_) listener_(event_, EventOpreate::Delete);
  Close();
}

// ---- EventLayer

Ref<EventLayer> EventLayer::create(const std::vector<MapPuzzleEvent>& events) { return Create<EventLayer>(events); }

bool EventLayer::Init(const std::vector<MapPuzzleEvent>& events) {
  if (!BaseModeLayer::Init()) return false;
  events_ = events;
  setBaseSize({720, 680});
  SetTitle("事件列表");
  list_ = panel_->Add<ListView>({.at = {20, 20}, .z = 2, .anchor = anchor::kBottomLeft, .name = "EditorEventList"});
  list_->SetContentSize({680, 580});
  Reload();
  SetTag(kTag);
  return true;
}

// With 6 columns, 5 events and "New" fill one row exactly, (5 + 1 + 5) / 6 = 1; a sixth event
// starts the second row.
void EventLayer::Reload() {
  rows_ = RowsFor(events_.size(), kColumns);
  FillList(
      *list_, events_.size(), kColumns, {680, 80}, 110, 5,
      [](std::size_t cell) { return fmt::format("Event:{}", cell); },
      [](std::size_t cell) { return fmt::format("EventCell_{}", cell); }, [this](int tag) { menuCallBack(tag); });
}

void EventLayer::menuCallBack(int tag) {
  const auto entry = static_cast<std::size_t>(tag - 1);
  if (tag > 0 && entry < events_.size()) {
    createSwitchAndResult(events_[entry], tag - 1);
  } else {
    selected_ = 0;
    Open(MapPuzzleEvent{}, true);
  }
}

SwitchAndReuslt* EventLayer::createSwitchAndResult(const MapPuzzleEvent& event, int i) {
  // Stored before the dialog opens, since SaveEventBack needs it to find the event that the answer
  // belongs to.
  selected_ = i + 1;
  return Open(event, false);
}

// Shared by new and existing events. It leaves selected_ alone, so the caller sets that first;
// `isNew` decides whether the dialog's Save reports Add or Modify.
SwitchAndReuslt* EventLayer::Open(const MapPuzzleEvent& event, bool isNew) {
  auto dialog = SwitchAndReuslt::create(event, isNew);
  if (!dialog) return nullptr;
  dialog->addEvenListener(
      WhileAlive(this, [this](const MapPuzzleEvent& item, EventOpreate op) { SaveEventBack(item, op); }));
  ModalManager::getInstance()->AddModalLayer(dialog);
  return dialog.Get();
}

void EventLayer::SaveEventBack(const MapPuzzleEvent& event, EventOpreate operation) {
  Apply(events_, selected_, event, operation);
  Reload();
}

// The listener reads a separate copy, so a change to events_ during the call cannot disturb it.
void EventLayer::Save() {
  if (listener_) listener_(std::vector<MapPuzzleEvent>(events_));
}

// ---- DeskBallInfo

bool DeskBallInfo::Init() {
  if (!BaseModeLayer::Init()) return false;
  setBaseSize({400, 450});
  SetTitle("添加球");
  constexpr std::array<const char*, 6> kRoles = {"母球(白色)",   "目标球(红色)", "辅助球(绿色)",
                                                 "障碍球(黄色)", "敌对球(黑色)", "固定球(蓝色)"};
  for (std::size_t row = 0; row < kRoles.size(); ++row) {
    // The rows go down in steps of 50 from 320, which puts the sixth at 320 - 250 = 70.
    const float y = 320 - 50 * static_cast<float>(row);
    panel_->Add<Label>({.at = {165, y}, .z = 2, .anchor = anchor::kRight}, kRoles[row], TextStyle{.size = 20});
    auto* box =
        panel_->Add<EditBox>({.at = {275, y}, .z = 2, .name = "NAME_STRA_RADIUS"}, Size{200, 40}, "puzzletool_bt.png");
    box->SetMaxLength(64);
  }
  SetTag(kTag);
  return true;
}
