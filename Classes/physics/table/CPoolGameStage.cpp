/*
 * Runs the mechanisms and tracks of a stage on the pool table. Once the balls are at rest, tracks
 * may go on moving, and a trial run on copies of the balls decides whether they could still cause
 * a contact.
 */
#include "physics/table/CPoolGame.h"

namespace KQBASE {
namespace {

class CCollEventForStageStopTest final : public CCollEventMethod1 {
 public:
  explicit CCollEventForStageStopTest(BallCopies& copies) : CCollEventMethod1(copies, kPoolBallCount, 0) {}

  bool HasSeenContact() const { return hasSeenContact_; }

  void OnCollBall(int who, int whom, CDNumber speed) override {
    CountingEvent::OnCollBall(who, whom, speed);
    hasSeenContact_ = true;
  }

 private:
  bool hasSeenContact_ = false;
};

}  // namespace

bool CPoolGame::SetMechanism(CPoolMechanism** list, unsigned count) {
  for (CPoolMechanism* mechanism : std::span(list, count)) mechanism->SetHelper(service_.get());
  stage_.SetMechanism(list, count);
  // Mechanisms take effect at once only in a laid-out game that is still being played.
  if (!stage_.IsEmpty() && mode_ == Mode::Layout && !isGameEnded_) mechanisms_.MechanismBallStopAndTakeEffect();
  return true;
}

void CPoolGame::OnLayoutLoaded() {
  mode_ = Mode::Layout;
  stage_.Reset();
  mechanisms_.MechanismBallStopAndTakeEffect();
}

bool CPoolGame::Next() {
  if (!Table::Next()) {
    if (!stage_.IsStopped()) RunTracksAtRest();
    return false;
  }
  // TryBeginTest comes last, so a test is begun only when the other two conditions hold. If the
  // trial then finds no contact, the test is ended at once.
  const bool waitsForTracks = IsNormalStopped() && stage_.IsUnderMovingTest() && stage_.TryBeginTest();
  if (waitsForTracks && !TestStageStopInternal(stage_.StepsToTest())) stage_.EndTest();
  return true;
}

void CPoolGame::RunTracksAtRest() {
  for (int ball = 0; ball < kPoolBallCount; ++ball) {
    if (balls_[ball].isFixed && balls_[ball].isMoving) PreMoveBall(ball, kDefaultStep);
  }
  mechanisms_.MechanismCollAtRest(kDefaultStep, contactsAtRest_);
  mechanisms_.MoveStageInternal(kDefaultStep, kZero);
}

bool CPoolGame::TestStageStopInternal(int steps) {
  BallCopies copies = PreInitBalls(Balls());
  CCollEventForStageStopTest test(copies);
  CPoolStage stage;
  test.SetPoolStage(&stage);
  CPoolMechanismHelperForTry placer(field_, test);
  // Declared after `stage` and `placer`, so it is destroyed before the objects it refers to.
  const StageLoan loan(stage_, *service_, stage, placer);

  Stepper stepper(field_, test, kPoolBallCount);
  CBallSet set = CBallSet::OnPool(test.Balls());
  // The trial uses the same stepper and step length as play, and stops at the first contact.
  for (int step = 0; step < steps && !test.HasSeenContact(); ++step) stepper.NextAllInternal(set, kDefaultStep);
  return test.HasSeenContact();
}

}  // namespace KQBASE
