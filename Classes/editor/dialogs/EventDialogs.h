#pragma once

#include <functional>
#include <vector>

#include "editor/dialogs/BaseModeLayer.h"
#include "editor/dialogs/EventOpreate.h"
#include "framework/stage/MapData.h"

namespace engine {
class ListView;
}

class ResultLayer;
class SwitchLayer;

// One half of the event dialog: the event's switches or its effects as buttons, after one that makes a new entry.
// Each entry opens its dialog, which hands the entry back here.
class ExtenListLayer : public engine::Node {
 public:
  enum class ExtenType { Switch = 0, Result = 1 };
  static constexpr int kColumns = 3;

  static engine::Ref<ExtenListLayer> create(ExtenType type, const MapPuzzleEvent& event);
  bool Init(ExtenType type, const MapPuzzleEvent& event);

  // A press on cell `tag`: 0 is a new entry, n the entry n - 1.
  void menuCallBack(int tag);
  // Open the dialog of entry `i` as the selected one.
  SwitchLayer* createSwitchLayer(const MapPuzzleSwitch& entry, int i);
  ResultLayer* createResultLayer(const MapPuzzleSwitchResult& entry, int i);
  void switchCallBack(const MapPuzzleSwitch& entry, EventOpreate operation);
  void resultCallBack(const MapPuzzleSwitchResult& entry, EventOpreate operation);

  ExtenType Type() const { return type_; }
  const MapPuzzleEvent& Event() const { return event_; }
  int Selected() const { return selected_; }

 private:
  std::size_t Entries() const;
  void Reload();

  ExtenType type_ = ExtenType::Switch;
  MapPuzzleEvent event_;
  int selected_ = 0;  // 1-based, 0 none
  std::size_t rows_ = 0;
  engine::ListView* list_ = nullptr;
};

// One event: its switches on the left, its effects on the right.
class SwitchAndReuslt : public BaseModeLayer {
 public:
  static constexpr char kTag[] = "MODE_TAG_SWITCHRESULT";
  using Listener = std::function<void(const MapPuzzleEvent&, EventOpreate)>;

  static engine::Ref<SwitchAndReuslt> create(const MapPuzzleEvent& event, bool isNew);
  bool Init(const MapPuzzleEvent& event, bool isNew);
  void addEvenListener(Listener listener) { listener_ = std::move(listener); }

  void Save() override;
  void Delete();

  ExtenListLayer& Switches() { return *switches_; }
  ExtenListLayer& Results() { return *results_; }

 private:
  MapPuzzleEvent event_;
  bool isNew_ = true;
  Listener listener_;
  ExtenListLayer* switches_ = nullptr;
  ExtenListLayer* results_ = nullptr;
};

// The events of the open stage, as a copy that goes back to the desk when the list closes.
class EventLayer : public BaseModeLayer {
 public:
  static constexpr char kTag[] = "MODE_TAG_EVENTLAYER";
  static constexpr int kColumns = 6;
  using Listener = std::function<void(const std::vector<MapPuzzleEvent>&)>;

  static engine::Ref<EventLayer> create(const std::vector<MapPuzzleEvent>& events);
  bool Init(const std::vector<MapPuzzleEvent>& events);
  void addEvenListener(Listener listener) { listener_ = std::move(listener); }

  void menuCallBack(int tag);
  // Opens the dialog of event `i` as the selected one.
  SwitchAndReuslt* createSwitchAndResult(const MapPuzzleEvent& event, int i);
  void SaveEventBack(const MapPuzzleEvent& event, EventOpreate operation);
  void Save() override;

  const std::vector<MapPuzzleEvent>& Events() const { return events_; }

 private:
  SwitchAndReuslt* Open(const MapPuzzleEvent& event, bool isNew);
  void Reload();

  std::vector<MapPuzzleEvent> events_;
  int selected_ = 0;  // 1-based, 0 none
  std::size_t rows_ = 0;
  engine::ListView* list_ = nullptr;
  Listener listener_;
};

// Asked for by nothing: a ball for each role.
class DeskBallInfo : public BaseModeLayer {
 public:
  static constexpr char kTag[] = "MODE_TAG_DESKBALLINFO";

  bool Init();
  void Save() override {}
};
