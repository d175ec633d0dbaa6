#pragma once

#include <functional>
#include <string>

#include "editor/EditorStage.h"
#include "editor/dialogs/BaseModeLayer.h"
#include "editor/dialogs/EventOpreate.h"
#include "editor/dialogs/PickField.h"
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
  void BuildPanel(MapSwitchType kind);
  editor::PickField& Field(std::string_view key);

  MapPuzzleSwitch entry_;
  bool isNew_ = true;
  Listener listener_;
  int colorTarget_ = 0;
  std::string pickName_;
  float start_ = 0;
  float end_ = 0;
  std::vector<editor::PickField> fields_;
};
