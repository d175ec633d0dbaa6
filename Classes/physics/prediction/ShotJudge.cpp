/*
 * Plays a struck shot to its outcome and judges it, for 8-ball and for snooker.
 * EventDoDirectCueHitInternal steps the balls; contacts, pots and falls go to the owner first and
 * then set the flags here, from which Verdict draws the result. The base class keeps the step
 * budget, the wanted ball and pocket and the stage's moving test, and asks the subclass whether a
 * first contact or a pot is allowed. An object serves one shot, since nothing resets its flags.
 */
#include "physics/prediction/ShotJudge.h"

#include "physics/step/Stepper.h"

namespace KQBASE {

void CCollEventForTryBase::Budget::Start(unsigned cutPercent) {
  if (!isLimited_ || isCounting_) return;
  isCounting_ = true;
  // The fraction is dropped: 250 steps cut by 25 percent leave 250 * 75 / 100 = 187. The clamp
  // keeps 100 - cutPercent from wrapping below zero.
  steps_ = static_cast<std::uint16_t>(steps_ * (100 - std::min(cutPercent, 100U)) / 100);
}

bool CCollEventForTryBase::Budget::Spend() {
  if (!isCounting_) return true;
  if (steps_ == 0) return false;
  --steps_;
  return true;
}

CCollEventForTryBase::CCollEventForTryBase(CountingEvent& owner, const TryHitInfoForInput& input)
    : CCollEventMethod2(owner), input_(input), budget_(input.stepBudget), cushionsToIgnore_(input.cushionsNotCounted) {}

TryHitResult CCollEventForTryBase::EventDoDirectCueHitInternal(const Playfield& field) {
  Stepper stepper(field, *this, Balls().size());
  CBallSet set = CBallSet::OnPool(Balls());
  for (int step = 0; step < kMaxPredictedSteps && !IsDecided() && !owner_.IsShotOver(); ++step) {
    // A shot that is played on after its success is free of the budget.
    if (!isTargetReached_ && !budget_.Spend()) break;
    if (!CountDownStageTest()) break;
    stepper.NextAllInternal(set, kDefaultStep);
    if (!IsDecided() && owner_.IsNormalStopped()) BeginStageTest();
  }
  result_.verdict = Verdict();
  // Tells a shot that had come to its end from one where the loop stopped before that.
  if (result_.verdict == TryVerdict::NoSuccess) result_.detail = owner_.IsShotOver();
  return result_;
}

// A prediction need not look ahead as the table does: it simply plays on for as long as the tracks could hit anything.
void CCollEventForTryBase::BeginStageTest() {
  CPoolStage* stage = GetPoolStage();
  // TryBeginTest takes the stage out of the pending state, so further calls during the test do not
  // restart the count.
  if (stage && stage->IsUnderMovingTest() && stage->TryBeginTest()) stageTestSteps_ = stage->StepsToTest();
}

// False when that time has passed without a contact.
bool CCollEventForTryBase::CountDownStageTest() {
  if (!stageTestSteps_ || --*stageTestSteps_ > 0) return true;
  stageTestSteps_.reset();
  // Pending again means that the test was turned back in the meantime, so play goes on. The stage
  // cannot be null here, as the count is set only when there is one.
  if (GetPoolStage()->IsUnderMovingTest()) return true;
  GetPoolStage()->EndTest();
  return false;
}

TryVerdict CCollEventForTryBase::Verdict() const {
  // The order matters: a foul outweighs a pocketed target, and the target outweighs an earlier
  // miss.
  if (isFoul_) return TryVerdict::Foul;
  return isTargetReached_ ? TryVerdict::Success : miss_.value_or(TryVerdict::NoSuccess);
}

void CCollEventForTryBase::OnCollBall(int who, int whom, CDNumber speed) {
  CCollEventMethod2::OnCollBall(who, whom, speed);
  // 0 means no contact yet. Later contacts are neither judged nor able to start the budget.
  if (result_.firstContact != 0) return;
  result_.firstContact = static_cast<std::uint8_t>(whom);
  if (!MayHitFirst(whom)) isFoul_ = true;
  budget_.Start(0);
}

void CCollEventForTryBase::OnCollBoundary(int ball, int cushion, CDNumber speed) {
  CCollEventMethod2::OnCollBoundary(ball, cushion, speed);
  result_.cushionTouched = 1;
  // With 2 cushions to ignore, the third touch starts the budget. Touches by any ball count, and
  // once the budget runs a further start changes nothing.
  if (cushionsToIgnore_ > 0) {
    --cushionsToIgnore_;
  } else {
    budget_.Start(input_.cushionCutPercent);
  }
}

void CCollEventForTryBase::OnBallInHole(int ball, int pocket) {
  // The owner must hear of the pot first, because JudgePot looks at which balls are still on the
  // table.
  CCollEventMethod2::OnBallInHole(ball, pocket);
  const Pot pot = ball == kCueBall ? Pot::Foul : JudgePot(ball);
  if (pot == Pot::Foul) isFoul_ = true;
  if (pot == Pot::Legal && !isTargetReached_) CheckTarget(ball, pocket);
}

void CCollEventForTryBase::CheckTarget(int ball, int pocket) {
  const bool isAnyBallWanted = input_.targetBall == 0;
  // Pocket 2 is asked for as 3, and 0 accepts any pocket. The pocket matters only when a ball is
  // named as well.
  const bool isWantedPocket = input_.targetPocketPlusOne == 0 || input_.targetPocketPlusOne == pocket + 1;
  if (isAnyBallWanted || (ball == input_.targetBall && isWantedPocket)) {
    isTargetReached_ = true;
  } else if (ball == input_.targetBall) {
    // This replaces an earlier OtherBallFirst, but not the other way round. A miss does not end
    // the shot, so the target may still drop after another ball.
    miss_ = TryVerdict::WrongPocket;
  } else if (!miss_) {
    miss_ = TryVerdict::OtherBallFirst;
  }
}

void CCollEventForTryBase::OnBallDropFloor(int ball) {
  CCollEventMethod2::OnBallDropFloor(ball);
  isFoul_ = true;
}

bool CCollEventForTry::PlaysForGroups() const {
  return Rule() == TryRule::Open || Rule() == TryRule::Solids || Rule() == TryRule::Stripes;
}

bool CCollEventForTry::IsShootersBall(int ball) const {
  if (Rule() == TryRule::Solids) return ball >= kFirstSolid && ball < kEightBall;
  if (Rule() == TryRule::Stripes) return ball >= kFirstStripe;
  return true;
}

bool CCollEventForTry::IsTargetExist() const {
  return (Rule() != TryRule::Stripes && Balls().IsAnyOnPool(kFirstSolid, kEightBall)) ||
         (Rule() != TryRule::Solids && Balls().IsAnyOnPool(kFirstStripe, kPoolBallCount));
}

bool CCollEventForTry::MayHitFirst(int ball) const {
  // A first contact is legal when no lower-numbered ball is left on the table.
  if (Rule() == TryRule::LowestFirst) return !Balls().IsAnyOnPool(kFirstSolid, ball);
  if (Rule() == TryRule::BlackOnly) return ball == kEightBall;
  return PlaysForGroups() && ball == kEightBall ? !IsTargetExist() : IsShootersBall(ball);
}

CCollEventForTry::Pot CCollEventForTry::JudgePot(int ball) const {
  if (Rule() == TryRule::BlackOnly) return ball == kEightBall ? Pot::Legal : Pot::Ignored;
  // The black is legal only if the group was cleared before this shot: a group ball pocketed
  // earlier in the same shot makes it a foul too.
  if (PlaysForGroups() && ball == kEightBall)
    return IsHasTargetBallInHole() || IsTargetExist() ? Pot::Foul : Pot::Legal;
  return IsShootersBall(ball) ? Pot::Legal : Pot::Ignored;
}

bool CCollEventForSnookerTry::MayHitFirst(int ball) const {
  if (Rule() == TryRule::Reds) return ball < kFirstColour;
  if (Rule() == TryRule::AnyColour) return ball >= kFirstColour;
  return Rule() != TryRule::LowestColour || ball == targetColour_;
}

bool CCollEventForSnookerTry::MayPot(int ball) const {
  const bool isRed = ball < kFirstColour;
  if (Rule() == TryRule::Reds) return isRed;
  // CheckTarget marks the first legal pot as target or miss, so a second colour in the same shot
  // is a foul.
  if (Rule() == TryRule::AnyColour) return !isRed && ball == FirstContact() && !IsHasTargetBallInHole();
  if (Rule() == TryRule::LowestColour) return ball == targetColour_;
  // A targetColour_ of -1 matches no ball.
  return isRed || ball == FirstContact() || ball == targetColour_;
}

}  // namespace KQBASE
