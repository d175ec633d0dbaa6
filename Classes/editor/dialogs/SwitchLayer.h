#pragma once

#include <functional>
#include <string>

#include "editor/EditorStage.h"
#include "editor/dialogs/BaseModeLayer.h"
#include "editor/dialogs/EventOpreate.h"
#include "editor/dialogs/FieldPair.h"
#include "framework/core/Notification.h"
#include "framework/stage/MapData.h"

// One switch of an event, a panel for each kind. Values are picked on the table or, in edit mode, typed.
class SwitchLayer : public BaseModeLayer, public Notification {
 public:
  static constexpr char kTag[] = "MODE_TAG_SWITCHLAYER";
  using Listener = std::function<void(const MapPuzzleSwitch&, EventOpreate)>;

  static engine::Ref<SwitchLayer> create(const MapPuzzleSwitch& entry, bool isNew);
  bool Init(const MapPuzzleSwitch& entry, bool isNew);
  void addEvenListener(Listener listener) { listener_ = std::move(listener); }

  void CheckEvent(engine::CheckBox& box) override;
  void Save() override;
  void Delete(engine::Node& sender);
  void SetPoint(engine::Node& sender);
  void SetValue(MapItemPos point);
  void OnNotification(const std::string& name, const engine::Value& value) override;
  void SelSwitchCallBack(engine::CheckBox& box);
  void HideCheckCallBack(engine::CheckBox& box);
  void SelColor(engine::Node& sender);
  void ColorCallBack(MapSwitchColor color);
  void UpdateFace();
  void UpdateBtnState();
  void GetBdSwitchValue();
  void editBoxEditingDidEnd(engine::EditBox& box);

  const MapPuzzleSwitch& Entry() const { return entry_; }

 private:
  // A value's box and pick button, "NAME_<key>" and "BTN_<key>", on its kind's panel.
  struct Field {
    std::string key;
    int kind = 0;
    editor::FieldPair pair;
  };

  void BuildPanel(MapSwitchType kind);

  MapPuzzleSwitch entry_;
  bool isNew_ = true;
  Listener listener_;
  int colorTarget_ = 0;
  std::string pickName_;
  float start_ = 0;
  float end_ = 0;
  std::vector<Field> fields_;
  std::vector<engine::CheckBox*> kinds_;
};
