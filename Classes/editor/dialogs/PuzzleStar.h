#pragma once

#include <array>
#include <functional>
#include <string>

#include "editor/dialogs/BaseModeLayer.h"
#include "framework/core/Notification.h"
#include "framework/stage/MapData.h"

namespace engine {
class EditBox;
class MenuItem;
}  // namespace engine

class TrackLayer;

// Edits a copy of the stage's three stars: id, radius, and a place to stand or a track to run along. Closing hands all
// three back.
class PuzzleStar : public BaseModeLayer, public Notification {
 public:
  static constexpr char kTag[] = "MODE_TAG_PUZZLESTAR";
  static constexpr int kStars = 3;

  static engine::Ref<PuzzleStar> create(const MapPuzzleStar* stars, int count);
  bool Init(const MapPuzzleStar* stars, int count);
  ~PuzzleStar() override;

  void addEvenListener(std::function<void(const MapPuzzleStar*, int)> listener) { listener_ = std::move(listener); }

  void CheckEvent(engine::CheckBox& box) override;
  void Save() override;
  void OnNotification(const std::string& name, const engine::Value& value) override;

  // Opens the track dialog on a copy of `track` for star `slot`; it is owned by the modal stack.
  TrackLayer* ShowTrackLayer(const MapTrack& track, int slot);
  void TrackCallBack(const MapTrack& track);
  void CheckCallBack(engine::CheckBox& box);
  void SetPoint(engine::Node& sender);
  void SetValue(MapItemPos point);
  void EditTrack(engine::Node& sender);
  void editBoxEditingDidEnd(engine::EditBox& box);
  void UpdateFace();

  const std::array<MapPuzzleStar, kStars>& Stars() const { return stars_; }

 private:
  std::array<MapPuzzleStar, kStars> stars_{};
  std::function<void(const MapPuzzleStar*, int)> listener_;
  struct Controls {
    engine::EditBox* radius = nullptr;
    engine::EditBox* id = nullptr;
    engine::EditBox* position = nullptr;
    engine::MenuItem* pick = nullptr;
    engine::Label* value = nullptr;
    engine::CheckBox* still = nullptr;
    engine::CheckBox* moving = nullptr;
  };

  // Whether another star here, or a switch or an effect of the stage, has that id.
  bool IsIdUsed(std::int32_t id) const;

  int trackSlot_ = -1;
  std::string pickName_;
  std::array<Controls, kStars> controls_{};
};
