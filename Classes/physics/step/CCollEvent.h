#pragma once

#include "physics/field/Ball.h"

namespace KQBASE {

class CPoolStage;

enum class BallFilter { OnTable = -1, Any = 0, Moving = 1 };

/// The balls that a step moves, and the listener that it tells what happens to them. A table is the sink of its own
/// shots; predictions run the same step with sinks of their own. The sink, not the step, keeps the balls' status and
/// moving marks. Speeds are contact speeds in table units.
class CCollEvent {
 public:
  CCollEvent(const CCollEvent&) = delete;
  CCollEvent& operator=(const CCollEvent&) = delete;

  const BallRefs& Balls() const { return balls_; }

  /// The ball, or null when it does not pass the filter.
  CPoolBallBase* GetPoolBall(int index, BallFilter filter) const {
    CPoolBallSimple& ball = balls_[index];
    const bool passes = filter == BallFilter::Any || (filter == BallFilter::Moving ? ball.isMoving : ball.IsOnPool());
    return passes ? &ball : nullptr;
  }

  bool IsStatic(int index) const { return balls_[index].isFixed; }

  /// Null when there are no mechanisms to consider.
  CPoolStage* GetPoolStage() const { return stage_; }
  void SetPoolStage(CPoolStage* stage) { stage_ = stage; }

  virtual void OnCollBall(int who, int whom, CDNumber speed) = 0;
  virtual void OnCollBoundary(int ball, int cushion, CDNumber speed) = 0;
  virtual void OnCollSlate(int /*ball*/, CDNumber /*speed*/) {}
  virtual void OnBallInHole(int ball, int pocket) = 0;
  virtual void OnBallStop(int ball) = 0;
  virtual void OnBallDropFloor(int ball) = 0;
  /// Called before a ball is moved by `dt`, and instead of moving one that a track carries.
  virtual void PreMoveBall(int /*ball*/, CDNumber /*dt*/) {}
  /// One ball fewer is moving.
  virtual void DecreaseMovingBall() {}

 protected:
  CCollEvent() = default;
  explicit CCollEvent(const BallRefs& balls) : balls_(balls) {}
  ~CCollEvent() = default;

  void SetBalls(const BallRefs& balls) { balls_ = balls; }

 private:
  BallRefs balls_;
  CPoolStage* stage_ = nullptr;
};

}  // namespace KQBASE
