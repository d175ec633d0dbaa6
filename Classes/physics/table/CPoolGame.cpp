/*
 * Adds the pool rules' bookkeeping to Table: each event goes to the base first and is then noted
 * in `summary_`, which callers read through _GetPoolInfo. Object balls are told apart by number,
 * solids below the eight and stripes above it.
 */
#include "physics/table/CPoolGame.h"

#include "physics/field/PoolField.h"
#include "physics/prediction/ShotJudge.h"

namespace KQBASE {

// The field has no real size until InitPoolEx assigns one to the same object, which the members
// were built on.
CPoolGame::CPoolGame() : Table(kPoolBallCount, UnsizedPoolField()) { SetPoolStage(&stage_); }

// Mechanisms and tracks that their makers still hold keep the service alive.
CPoolGame::~CPoolGame() { service_->SetHelper(nullptr); }

void CPoolGame::InitPoolEx(float viewLength, float viewWidth, float viewRadius, int type) {
  field_ = MakePoolField({viewLength, viewWidth, viewRadius}, type);
}

void CPoolGame::OnCollBall(int who, int whom, CDNumber speed) {
  Table::OnCollBall(who, whom, speed);
  // Zero means no contact yet, so later hits leave the first in place. The mask below has one bit
  // per ball and takes contacts from either side: touching ball 3 sets 8.
  if (who == kCueBall && summary_.firstContact == 0) summary_.firstContact = static_cast<std::uint8_t>(whom);
  if (who == kCueBall) summary_.touchedByCue |= 1U << whom;
  if (whom == kCueBall) summary_.touchedByCue |= 1U << who;
}

void CPoolGame::OnCollBoundary(int ball, int cushion, CDNumber speed) {
  Table::OnCollBoundary(ball, cushion, speed);
  SummariseCushion(summary_, ball);
  summary_.cushionsTouched[ball] |= 1U << cushion;
}

void CPoolGame::OnBallInHole(int ball, int pocket) {
  Table::OnBallInHole(ball, pocket);
  // The cue ball and the eight have flags of their own and never become `firstPocketed`.
  if (ball == kCueBall || ball == kEightBall) {
    (ball == kCueBall ? summary_.cuePocketed : summary_.blackPocketed) = 1;
    return;
  }
  if (summary_.firstPocketed == 0) summary_.firstPocketed = static_cast<std::uint8_t>(ball);
  ++(ball < kEightBall ? summary_.solidsPocketed : summary_.stripesPocketed);
}

void CPoolGame::OnBallDropFloor(int ball) {
  Table::OnBallDropFloor(ball);
  if (ball == kCueBall || ball == kEightBall) {
    (ball == kCueBall ? summary_.cueOnFloor : summary_.blackOnFloor) = 1;
  } else {
    ++(ball < kEightBall ? summary_.solidsOnFloor : summary_.stripesOnFloor);
  }
}

bool CPoolGame::IsInGroups(int ball, unsigned groups) const {
  if (ball == kEightBall) return groups & OutBallInfo::kBlack;
  return groups & (ball < kEightBall ? OutBallInfo::kSolids : OutBallInfo::kStripes);
}

void CPoolGame::OnBallsRestored() {
  stage_.EndTest();
  // In a racked game without the eight on the table, the ended flag stays as it was.
  if (mode_ != Mode::Racked || IsBallOnPool(kEightBall)) isGameEnded_ = false;
}

TryHitResult CPoolGame::DoDirectCueHitInternal(CountingEvent& balls, const TryHitInfoForInput& input) const {
  return CCollEventForTry(balls, input).EventDoDirectCueHitInternal(field_);
}

}  // namespace KQBASE
