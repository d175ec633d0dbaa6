/*
 * Plans a turn for the seat on turn from the state of a game, and hands the planned actions out
 * one by one as steps ready to be sent. CreateActions has to run first; GetFirst then translates
 * what the planner holds.
 */
#include "rules/eightball/CJkqRobot.h"

namespace MPLOGIC_JKQ {
namespace {

using HERO_ZONE::CHeroActionElem;

JkqStepPackage StepOf(const CHeroActionElem& action) {
  switch (action.type) {
    case CHeroActionElem::Type::Place:
      return {JkqStepKind::Place, {action.x, action.y}};
    case CHeroActionElem::Type::Shot:
      return {.kind = JkqStepKind::Shot, .data = *action.GetVarParam()};
    case CHeroActionElem::Type::Call:
      return {.kind = JkqStepKind::Call, .data = wire::Write(JkqCallStep{static_cast<std::uint16_t>(action.pocket)})};
    default:
      return {JkqStepKind::Move, {action.x, action.y}};
  }
}

int GroupOnTurn(const CJkqPoolStatus& status) {
  if (status.IsOpenTable()) return HERO_ZONE::kAnyBall;
  return status.whoIsSingle == status.whoIsTurn ? HERO_ZONE::kSolids : HERO_ZONE::kStripes;
}

}  // namespace

int CJkqRobot::CreateActions(CJkqGame& game) {
  const CJkqPoolStatus& status = game.Status();
  // Cleared before the seat check, so that no plan of an earlier turn is left when nobody is on
  // turn.
  CleanAllActions();
  if (!rules::IsSeat(status.whoIsTurn)) return 0;
  SetPoolParam(game.viewLength(), game.viewWidth(), game.viewRadius());
  // Only Foul frees the whole table for the cue ball; after BreakFoul `anywhere` stays false.
  return CreateActions(game.Table(), game.StrikeOf(status.whoIsTurn),
                       {.group = GroupOnTurn(status),
                        .anywhere = status.lastResult == JkqResult::Foul,
                        .isBreak = status.firstCue,
                        .combo = status.seats[status.whoIsTurn].comboCur,
                        .specify = status.specHole != kNoCallNeeded});
}

bool CJkqRobot::GetFirst(CJkqActionElem& step) const {
  CHeroActionElem action;
  // `step` keeps its old value when there is no action.
  if (!PoolPlanner::GetFirst(action)) return false;
  step = StepOf(action);
  return true;
}

}  // namespace MPLOGIC_JKQ
