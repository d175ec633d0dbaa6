/*
 * Places, hides and shows balls for a stage's mechanisms. The public calls check the ball number
 * and hand over to the internal ones, which work in table units. Two counts are kept in step with
 * isMoving: the stage's for fixed balls on tracks and the sink's for free ones.
 */
#include "physics/stage/BallPlacer.h"

#include "physics/stage/CPoolStage.h"
#include "physics/stage/NearestPos.h"
#include "physics/step/Motion.h"

namespace KQBASE {

void BallPlacer::SetTrackBall(int ball, const Vector2* position, const Vector2* speed) {
  if (event_.Balls().Has(ball)) SetTrackBallInternal(event_.Balls()[ball], position, speed);
}

void BallPlacer::SetBallPos(int ball, const VectorF2* position) {
  // Unlike in SetTrackBall, the position may not be null when the ball exists.
  if (event_.Balls().Has(ball)) SetBallPosInternal(event_.Balls()[ball], *position);
}

void BallPlacer::SetBallOnPool(int ball, bool on) {
  if (event_.Balls().Has(ball)) SetBallOnPoolInternal(event_.Balls()[ball], on);
}

void BallPlacer::SetTrackBallInternal(CPoolBallSimple& ball, const Vector2* position, const Vector2* speed) {
  if (position) ball.position = bed_.OnCloth({position->x / bed_.scale, position->y / bed_.scale});
  // A hidden ball takes the position but not the speed, so it does not enter the count.
  if (!ball.IsOnPool() || !speed) return;
  ball.velocity = {speed->x / bed_.scale, speed->y / bed_.scale, kZero};
  ball.spin = RollingSpin(bed_, ball.velocity);
  const bool isMoving = speed->x != kZero || speed->y != kZero;
  // The count changes only when the state does; repeated calls with a moving ball would otherwise
  // raise it each time.
  if (isMoving == ball.isMoving) return;
  ball.isMoving = isMoving;
  isMoving ? event_.GetPoolStage()->IncreaseTrackBall() : event_.GetPoolStage()->DecreaseTrackBall();
}

void BallPlacer::SetBallPosInternal(CPoolBallSimple& ball, const VectorF2& position) {
  ball.position = bed_.OnCloth(bed_.FromView(position));
  if (!ball.IsOnPool()) return;
  // A fixed ball keeps its motion, which is set through SetTrackBall.
  if (!ball.isFixed) Stop(ball);
  SlideFree(ball);
}

void BallPlacer::SetBallOnPoolInternal(CPoolBallSimple& ball, bool on) {
  if (ball.IsOnPool() == on) return;
  on ? SlideFree(ball) : Stop(ball);
  ball.SetOnPool(on);
}

void BallPlacer::Stop(CPoolBallSimple& ball) {
  // Without this test a resting ball would be counted down a second time.
  if (!ball.isMoving) return;
  ball.Halt();
  ball.isMoving = false;
  ball.isFixed ? event_.GetPoolStage()->DecreaseTrackBall() : event_.DecreaseMovingBall();
}

void BallPlacer::SlideFree(CPoolBallSimple& ball) {
  std::array<Vector2, kMaxBallCount> others;
  std::size_t count = 0;
  for (int i = 0; i < event_.Balls().size(); ++i) {
    const CPoolBallSimple& other = event_.Balls()[i];
    if (&other != &ball && other.IsOnPool()) others[count++] = other.position.xy();
  }
  // Only the first `count` entries have been filled in.
  LookForNearestPos(bed_, ball.position, std::span(others).first(count));
}

}  // namespace KQBASE
