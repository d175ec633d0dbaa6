#pragma once

#include "physics/field/Bed.h"
#include "physics/stage/MechanismService.h"
#include "physics/step/CCollEvent.h"

namespace KQBASE {

/// Moves, hides and shows the balls of a sink on behalf of its stage's mechanisms, and keeps the sink's and the
/// stage's counts of moving balls right. Bad ball numbers are ignored.
class BallPlacer : public CPoolMechanismHelperInterface {
 public:
  /// The sink must have a stage whenever a mechanism calls.
  BallPlacer(const Bed& bed, CCollEvent& event) : bed_(bed), event_(event) {}

  bool IsDisableNotify() const override { return false; }
  CDNumber GetDefaultStep() const final { return kDefaultStep; }
  void SetTrackBall(int ball, const Vector2* position, const Vector2* speed) final;
  void SetBallPos(int ball, const VectorF2* position) final;
  void SetBallOnPool(int ball, bool on) final;

 private:
  void SetTrackBallInternal(CPoolBallSimple& ball, const Vector2* position, const Vector2* speed);
  void SetBallPosInternal(CPoolBallSimple& ball, const VectorF2& position);
  void SetBallOnPoolInternal(CPoolBallSimple& ball, bool on);
  void Stop(CPoolBallSimple& ball);
  void SlideFree(CPoolBallSimple& ball);

  const Bed& bed_;
  CCollEvent& event_;
};

/// The placer of a prediction, of which the game must hear nothing.
class CPoolMechanismHelperForTry final : public BallPlacer {
 public:
  using BallPlacer::BallPlacer;

  bool IsDisableNotify() const override { return true; }
};

}  // namespace KQBASE
