/*
 * Turns a snooker position into a queue of robot actions that GetFirst hands out as steps.
 * CreateActions empties the queue, then picks one of three plans by whether the cue ball is in
 * hand and whether the opening position stands untouched. The overrides feed the inherited planner
 * with a pointer start, shots from the finder and random play for random placements. The aims in
 * prevAimers_ outlive a plan and go into each search until they are cleaned.
 */
#include "rules/snooker/CSkqRobot.h"

#include <cmath>

namespace MPLOGIC_SKQ {
namespace {

using HERO_ZONE::BallPosition;
using HERO_ZONE::CHeroActionElem;

// AnyColour is tested first, so a colour that is due after a red wins over a free ball.
int GroupOnTurn(const CSkqPoolStatus& status) {
  if (status.ballOnType == SkqBallOn::AnyColour) return kColours;
  if (status.HasFreeBall()) return kFreeBall;
  return status.ballOnType == SkqBallOn::Red ? kReds : kLowestColour;
}

bool AreRedsRacked(const CPoolBase& table, const SnookerMarkings& marks, float radius) {
  // The five rows of the rack are 1.7321 radii apart, and the last one reaches 4 radii to each
  // side. With radius 1 and margin 0, the centres must lie between 2 and 8.93 behind the pink
  // spot. Only this box is checked, not the place of each red.
  const float nearX = marks.pinkX + 2 * radius - marks.margin;
  const float farX = nearX + 4 * radius * 1.7321f + 2 * marks.margin;
  for (int red = kFirstRed; red <= rules::kLastRed; ++red) {
    const SKQVECTOR2 at = BallPosition(table, red);
    if (!table.IsBallOnPool(red) || at.x <= nearX || at.x >= farX || std::abs(at.y) >= 4 * radius + marks.margin)
      return false;
  }
  return true;
}

bool AreColoursSpotted(const CPoolBase& table, const SnookerMarkings& marks) {
  // In the order of the ball numbers from kFirstColour, which the loop relies on. The origin is
  // the centre of the table, and the yellow's side of the D has negative y.
  const SKQVECTOR2 spots[kColourCount] = {{marks.baulkX, -marks.dRadius},
                                          {marks.baulkX, marks.dRadius},
                                          {marks.baulkX, 0},
                                          {0, 0},
                                          {marks.pinkX, 0},
                                          {marks.blackX, 0}};
  for (int i = 0; i < kColourCount; ++i) {
    const int colour = kFirstColour + i;
    if (!table.IsBallOnPool(colour) || (BallPosition(table, colour) - spots[i]).Length() >= marks.margin) return false;
  }
  return true;
}

}  // namespace

int CSkqRobot::CreateActions(CPoolBase& table, const HitParamSp& strike, int group, unsigned combo) {
  CleanAllActions();
  if (!table.IsCueBallInHand())
    PlanFromTable(table, strike, group, combo, false);
  else if (group == kReds && IsAtBeginning(table))
    CreateBeginActions(table);
  else
    PlanFromHand(table, strike, group, false, false);
  return ActionCount();
}

int CSkqRobot::CreateActions(CSkqGame& game) {
  const CSkqPoolStatus& status = game.Status();
  // Emptied before the seat is checked, so that without a valid seat the old plan is gone too and
  // the result of 0 holds.
  CleanAllActions();
  if (!rules::IsSeat(status.whoIsTurn)) return 0;
  return CreateActions(game.Table(), game.StrikeOf(status.whoIsTurn), GroupOnTurn(status),
                       status.seats[status.whoIsTurn].comboCur);
}

bool CSkqRobot::GetFirst(CSkqActionElem& step) const {
  CHeroActionElem action;
  if (!RobotPlanner::GetFirst(action)) return false;
  // Only a strike carries a packed record; the other actions are points. `step` is left as it was
  // when there is no action.
  if (const auto* record = action.GetVarParam())
    step = {.kind = SkqStepKind::Shot, .data = *record};
  else
    step = {action.type == CHeroActionElem::Type::Place ? SkqStepKind::Place : SkqStepKind::Move, {action.x, action.y}};
  return true;
}

bool CSkqRobot::IsAtBeginning(const CPoolBase& table) {
  const SnookerMarkings marks(Pool());
  return AreRedsRacked(table, marks, Pool().radius) && AreColoursSpotted(table, marks);
}

void CSkqRobot::Clean() {
  CleanAllActions();
  CleanPrevAimers();
}

SKQVECTOR2 CSkqRobot::PointerStart() {
  return {GetDice().Between(-Pool().ReachX(), Pool().ReachX()), GetDice().Between(-Pool().ReachY(), Pool().ReachY())};
}

std::optional<HERO_ZONE::tacticResult> CSkqRobot::FindShot(const HERO_ZONE::ShotContext& shot, unsigned combo) {
  return finder_.GetAIAimerPos(shot, combo, prevAimers_);
}

void CSkqRobot::CreatePlainActions(const HERO_ZONE::ShotContext& shot, const HERO_ZONE::CuePlacement& placement) {
  if (placement.IsRandom())
    CreateRandomActions(shot.table, shot.power);
  else
    RobotPlanner::CreatePlainActions(shot, placement);
}

// Only the draws that end just inside the yellow or the green are valid, so that is where the robot breaks from.
void CSkqRobot::CreateBeginActions(CPoolBase& table) {
  constexpr int kSpotsPerSide = 129;
  const SnookerMarkings marks(Pool());
  const float outer = 2 * marks.dRadius + marks.margin;
  const float inner = marks.dRadius - 2 * Pool().radius - marks.margin;
  SKQVECTOR2 spot{marks.baulkX - marks.margin};
  do {
    // Draws 0 to 128 fall on the yellow's side and 129 to 257 on the green's. Within a side the
    // offset runs evenly from outer to inner, both included: draw 193 gives 64 / 128, halfway.
    const int draw = GetDice().Below(2 * kSpotsPerSide);
    const float offset = outer + static_cast<float>(draw % kSpotsPerSide) / (kSpotsPerSide - 1) * (inner - outer);
    spot.y = draw >= kSpotsPerSide ? offset : -offset;
  } while (!rules::TryPlaceCueBall(table, spot.x, spot.y, false));
  // The placement is queued ahead of the shot, and the shot reads its side from the cue ball on
  // the table, so this order matters.
  CreatePlaceActions(spot);
  CreateFirstShotActions(table);
}

void CSkqRobot::CreateFirstShotActions(CPoolBase& table) {
  const float side = BallPosition(table, kCueBall).y < 0 ? -1 : 1;
  // The target is on the flank of the rack nearer the cue ball. At 6 radii past the pink the
  // outermost reds would be about 2.3 radii off the axis, so 3 lies slightly outside them.
  CreateFullPowerActions(table, {SnookerMarkings(Pool()).pinkX + 6 * Pool().radius, side * 3 * Pool().radius});
}

}  // namespace MPLOGIC_SKQ
