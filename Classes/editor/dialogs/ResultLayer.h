#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/dialogs/BaseModeLayer.h"
#include "editor/dialogs/EventOpreate.h"
#include "editor/dialogs/FieldPair.h"
#include "framework/core/Notification.h"
#include "framework/stage/MapData.h"

namespace engine {
class EditBox;
class MenuItem;
}  // namespace engine

class TrackLayer;

// Edits one effect of an event: a ball shown or hidden, sent between two places, or run along a track.
class ResultLayer : public BaseModeLayer, public Notification {
 public:
  static constexpr char kTag[] = "MODE_TAG_RESULTLAYER";

  static engine::Ref<ResultLayer> create(const MapPuzzleSwitchResult& effect, bool isNew);
  bool Init(const MapPuzzleSwitchResult& effect, bool isNew);
  ~ResultLayer() override;

  void addEvenListener(std::function<void(const MapPuzzleSwitchResult&, EventOpreate)> listener) {
    listener_ = std::move(listener);
  }

  void CheckEvent(engine::CheckBox& box) override;
  void Save() override;
  void OnNotification(const std::string& name, const engine::Value& value) override;

  void Delete(engine::Node& sender);
  void SetPoint(engine::Node& sender);
  void SetValue(MapItemPos point);
  void SelCallBack(engine::CheckBox& box);
  void CheckCallBack(engine::CheckBox& box);
  // The "新建轨迹" button: the track dialog on the effect's track.
  void menuCallBack(engine::Node& sender);
  // Opens the track dialog on `track` above this one; it is owned by the modal stack.
  TrackLayer* createTackLayer(const MapTrack& track);
  void TrackCallBack(const MapTrack& track);
  void editBoxEditingDidEnd(engine::EditBox& box);
  void UpdateFace();
  void UpdateBtnState();
  void setBtnEnable(bool enabled);
  void setEditEnable(bool enabled);

  const MapPuzzleSwitchResult& Effect() const { return effect_; }

 private:
  MapPuzzleSwitchResult effect_;
  std::function<void(const MapPuzzleSwitchResult&, EventOpreate)> listener_;
  bool isNew_ = false;
  std::string pickName_;
  std::vector<engine::CheckBox*> kinds_;
  editor::FieldPair ball_;
  editor::FieldPair a_;
  editor::FieldPair b_;
  engine::CheckBox* show_ = nullptr;  // "hidden"
  engine::CheckBox* move_ = nullptr;  // "moving"
  engine::MenuItem* track_ = nullptr;
};
