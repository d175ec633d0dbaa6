#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "physics/CPoolMechanism.h"

class CHeroMechanismBase;
class CHeroTriggerEventBase;
class CHeroTriggerTeleport;
class DeskLayer;

// While a finger rests on a switch, shows which switches work with it and what they do to the balls. The stage itself
// is never changed. It lies on the desk's ball layer.
class MechanismPreview : public engine::Node {
 public:
  explicit MechanismPreview(DeskLayer* desk) : desk_(*desk) {}

  void StartMechTargetAction(CHeroMechanismBase& mechanism);
  void StopMechTargetAction();

 protected:
  void OnEnter() override { ScheduleUpdate(); }
  void Update(float seconds) override;

 private:
  using TrackState = std::array<std::uint8_t, CPoolTrack::kStateSize>;
  // A ball's picture that travels along the track with a state of its own.
  struct Rider {
    engine::Node* picture;
    CPoolTrack* track;
    TrackState state;
  };

  void StartMechAction(const CHeroMechanismBase& mechanism);
  void StartEventAction(const CHeroTriggerEventBase& event);
  engine::Node* AddBall(engine::Node& parent, int ball, engine::Vec2 place);
  void AddHalo(engine::Node& parent, engine::Vec2 place);
  void ShowTeleport(const CHeroTriggerTeleport& teleport);
  void ShowMove(int ball, CPoolTrack& track);

  DeskLayer& desk_;
  std::vector<Rider> riders_;
};
