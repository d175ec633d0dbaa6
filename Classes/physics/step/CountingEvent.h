#pragma once

#include "physics/step/CCollEvent.h"

namespace KQBASE {

/// A sink that keeps its balls' status and moving marks, and counts the balls that move freely. Balls on tracks are
/// counted by the stage instead.
class CountingEvent : public CCollEvent {
 public:
  int MovingCount() const { return movingCount_; }

  /// No ball moves freely. One on a track may still be about to hit another.
  bool IsNormalStopped() const { return movingCount_ == 0; }
  /// Nothing more is going to happen in this shot.
  bool IsShotOver() const;

  void OnCollBall(int who, int whom, CDNumber speed) override;
  void OnCollBoundary(int /*ball*/, int /*cushion*/, CDNumber /*speed*/) override {}
  void OnBallInHole(int ball, int pocket) override;
  void OnBallStop(int ball) override;
  void OnBallDropFloor(int ball) override;
  void DecreaseMovingBall() final { --movingCount_; }

 protected:
  using CCollEvent::CCollEvent;
  ~CountingEvent() = default;

  void SetMoving(int ball) { movingCount_ += Balls()[ball].Wake(); }
  void SetMovingCount(int count) { movingCount_ = count; }

 private:
  void OnBallDead(int ball, BallStatus destination);

  int movingCount_ = 0;
};

/// The sink of a shot that is played on light copies of a table's balls.
class CCollEventMethod1 : public CountingEvent {
 public:
  CCollEventMethod1(BallCopies& copies, int ballCount, int movingCount) : CountingEvent({copies.data(), ballCount}) {
    SetMovingCount(movingCount);
  }
};

/// Copies of the balls with their positions and marks, but neither velocity nor spin.
BallCopies PreInitBalls(const BallRefs& balls);

}  // namespace KQBASE
