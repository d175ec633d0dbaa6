#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editor/dialogs/BaseModeLayer.h"
#include "editor/dialogs/FieldPair.h"
#include "framework/core/Notification.h"
#include "framework/stage/MapData.h"

namespace engine {
class EditBox;
}

// Edits one track: a line run to and fro between two points, or an arc between two angles, with its half period and
// start time. A track has no id and is never deleted: closing always hands it back.
class TrackLayer : public BaseModeLayer, public Notification {
 public:
  static constexpr char kTag[] = "MODE_NAME_TRACKLAYER";

  static engine::Ref<TrackLayer> create(const MapTrack& track);
  // Opens the dialog over `opener`, which stops taking picked points until the dialog hands the track to `done` (and
  // takes them again at once when the dialog cannot be built). Null when it cannot.
  static TrackLayer* OpenOver(Notification& opener, const MapTrack& track, std::function<void(const MapTrack&)> done);
  bool Init(const MapTrack& track);
  ~TrackLayer() override;

  void addEvenListener(std::function<void(const MapTrack&)> listener) { listener_ = std::move(listener); }

  void CheckEvent(engine::CheckBox& box) override;
  void Save() override;
  void OnNotification(const std::string& name, const engine::Value& value) override;

  void SetPoint(engine::Node& sender);
  void SetValue(MapItemPos point);
  void SelTrackType(engine::CheckBox& box);
  void editBoxEditingDidEnd(engine::EditBox& box);
  void UpdateFace();
  void UpdateMenuState();

  const MapTrack& Track() const { return track_; }

 private:
  MapTrack track_;
  std::function<void(const MapTrack&)> listener_;
  std::string pickName_;
  std::vector<engine::CheckBox*> kinds_;
  std::array<editor::FieldPair, 6> fields_{};  // from, to, centre, radius, start angle, end angle
};
