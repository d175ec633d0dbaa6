/*
 * Keeps the count of freely moving balls in line with their marks: a collision may raise it, and a
 * stop, a pocket or a fall lowers it by one, so a moving ball must report its end just once.
 */
#include "physics/step/CountingEvent.h"

#include "physics/stage/CPoolStage.h"

namespace KQBASE {

bool CountingEvent::IsShotOver() const {
  return IsNormalStopped() && (!GetPoolStage() || GetPoolStage()->IsCanOperate());
}

void CountingEvent::OnCollBall(int who, int whom, CDNumber /*speed*/) {
  SetMoving(who);
  SetMoving(whom);
}

void CountingEvent::OnBallInHole(int ball, int /*pocket*/) { OnBallDead(ball, BallStatus::InPocket); }

void CountingEvent::OnBallDropFloor(int ball) { OnBallDead(ball, BallStatus::OnFloor); }

void CountingEvent::OnBallStop(int ball) {
  Balls()[ball].isMoving = false;
  DecreaseMovingBall();
}

void CountingEvent::OnBallDead(int ball, BallStatus destination) {
  Balls()[ball].Leave(destination);
  DecreaseMovingBall();
}

BallCopies PreInitBalls(const BallRefs& balls) {
  BallCopies copies;
  // Slots beyond the table's balls keep their default value.
  for (int i = 0; i < balls.size(); ++i) {
    copies[i] = balls[i];
    copies[i].Halt();
  }
  return copies;
}

}  // namespace KQBASE
