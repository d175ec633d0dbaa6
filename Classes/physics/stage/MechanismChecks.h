#pragma once

#include "physics/field/Bed.h"
#include "physics/stage/CPoolStage.h"
#include "physics/step/CCollEvent.h"
#include "physics/step/CCollHelper.h"

namespace KQBASE {

/// Tells the mechanisms of a sink's stage what its balls do. Without a stage, every operation does nothing.
class MechanismChecks {
 public:
  MechanismChecks(const Bed& bed, const CCollEvent& event) : bed_(bed), event_(event) {}

  unsigned Count() const { return event_.GetPoolStage() ? event_.GetPoolStage()->GetMechanismCount() : 0; }

  /// Lists the circles that the ball crosses into within `dt`.
  void MechanismBallColl(int ball, CDNumber dt, bool isTableAtRest, CCollHelper& contacts) const;
  /// Triggers the circles that tracks bring together with a ball while no shot is running.
  void MechanismCollAtRest(CDNumber dt, CCollHelper& contacts) const;
  void MechanismHitBoundary(int ball, int cushion) const;
  void MechanismFallInHole(int ball, int pocket) const;
  void MechanismGetBallFromHole(int ball) const;

  /// Checks the circles that balls rest in and applies the effects, until they cause no more. True when there was any.
  bool MechanismBallStopAndTakeEffect() const;

  /// Advances the tracks by `dt`; `after` is what then remains of the step.
  void MoveStageInternal(CDNumber dt, CDNumber after) const;

 private:
  void MechanismBallStop() const;
  void CheckRestingBalls(CPoolMechanism& mechanism, const CircleShape& circle, int flags) const;
  bool MechanismTakeEffect() const;
  CDNumber ReachSquared(const CircleShape& circle, int flags) const;
  void ForEachMechanism(auto visit) const;

  const Bed& bed_;
  const CCollEvent& event_;
};

}  // namespace KQBASE
