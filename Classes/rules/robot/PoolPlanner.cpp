/*
 * Chooses how a turn is played: an opening shot at the rack, a plan with the cue ball in hand or a
 * plan from where it lies. The opening shots are drawn around a fixed aim point, and the other
 * plans come from RobotPlanner.
 */
#include "rules/robot/PoolPlanner.h"

#include <cmath>

namespace HERO_ZONE {
namespace {

constexpr float kRackSlack = 0.1f;
constexpr float kBreakAimX = 15.065727f;

}  // namespace

int PoolPlanner::CreateActions(CPoolBase& table, const HitParamSp& strike, const PoolTurn& turn) {
  CleanAllActions();
  const bool inHand = table.IsCueBallInHand();
  if (turn.isBreak || (inHand && turn.group == kAnyBall && IsAtBeginning(table))) {
    TryAddRandomSpecifyAction(turn.specify);
    // Only a cue ball that may go anywhere, outside a break, is set right in front of the rack;
    // otherwise it starts behind the head line.
    if (turn.anywhere && !turn.isBreak)
      CreateBreakFromRackActions(table);
    else
      CreateBeginActions(table);
  } else if (inHand) {
    PlanFromHand(table, strike, turn.group, turn.anywhere, turn.specify);
  } else {
    PlanFromTable(table, strike, turn.group, turn.combo, turn.specify);
  }
  return ActionCount();
}

bool PoolPlanner::IsAtBeginning(const CPoolBase& table) {
  // Five balls in the back row span 8 radii between their centres, so the rack is 4 radii wide to
  // each side and 4 times the root of 3 deep. A radius of 1 gives 4 and about 6.93.
  const float halfWidth = 4 * Pool().BallRadius();
  for (int ball = 1; ball <= rules::kLastStripe; ++ball) {
    const HEROVECTOR3 at = BallPosition(table, ball);
    const bool inRack = at.x > ApexX() - kRackSlack && at.x < ApexX() + halfWidth * 1.7320508f + kRackSlack &&
                        std::abs(at.y) < halfWidth + kRackSlack;
    if (!table.IsBallOnPool(ball) || !inRack) return false;
  }
  return true;
}

HEROVECTOR3 PoolPlanner::PointerStart() {
  return {static_cast<float>(Pool().ReachX()) * Pool().scale, static_cast<float>(Pool().ReachY()) * Pool().scale};
}

void PoolPlanner::CreateBeginActions(CPoolBase& table) {
  if (table.IsCueBallInHand()) {
    HEROVECTOR3 spot;
    do {
      spot.x = Pool().HeadLine() - GetDice().Between(0, 9) * Pool().scale;
      spot.y = GetDice().Between(-Pool().ReachY(), Pool().ReachY()) * Pool().scale;
    } while (!rules::TryPlaceCueBall(table, spot.x, spot.y, false));
    CreatePlaceActions(spot);
  }
  CreateFirstShotActions(table);
}

void PoolPlanner::CreateBreakFromRackActions(CPoolBase& table) {
  // Two radii would touch the apex ball; the slack leaves a small gap.
  CreatePlaceActions({ApexX() - kRackSlack - 2 * Pool().BallRadius(), 0});
  CreateFirstShotActions(table);
}

void PoolPlanner::CreateFirstShotActions(CPoolBase& table) {
  // Shifts the aim by -1, 0 or 1 stage units on each axis, which makes nine possible points.
  const float x = GetDice().Between(-1, 1) * Pool().scale + kBreakAimX;
  const float y = GetDice().Between(-1, 1) * Pool().scale;
  CreateFullPowerActions(table, {x, y});
}

}  // namespace HERO_ZONE
