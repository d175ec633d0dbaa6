// The turns of the player and the robot, and the end of a round or a stage.
#include <algorithm>

#include "data/UserDocData.h"
#include "desk/champion/CpGameDesk.h"
#include "desk/champion/hud/CpDeskUserLayer.h"
#include "desk/ports/ChampionPorts.h"
#include "desk/ports/MenuRowsPort.h"
#include "framework/base/Port.h"
#include "framework/ui/UiKit.h"
#include "rules/robot/CHeroActionElem.h"
#include "rules/stage/rack/CHeroLightningLogic.h"

using namespace engine;
using namespace HERO_ZONE;

// ---- The player

bool CpGameDesk::V_PutCueBallToDesk(bool commit) {
  CPoolBase& table = *Rules().GetKqGameBase();
  if (commit) {
    // The logic refuses it and takes the ball's place from the table instead.
    Rules().CpStep(HeroCheckNode::Cue(kRobotSeat, table.BallPoint(kCueBall)));
  } else {
    // Without a commit no step goes to the rules; just the in-hand mark is taken off the ball.
    rules::SetCueBallInHand(table, false);
  }
  return true;
}

bool CpGameDesk::V_GetCueBallFromDesk() {
  rules::SetCueBallInHand(*Rules().GetKqGameBase(), true);
  return true;
}

void CpGameDesk::V_SelectBall() {
  DeskLayer::V_SelectBall();
  I_ShowWhoIsSingle(Rules().GetWhoIsSingle() == kPlayerSeat, false);
}

void CpGameDesk::V_SelectHitHole(int pocket) {
  Rules().CpStep(HeroCheckNode::Specify(Rules().GetWhoIsTurn(), pocket));
  I_ShowSelectHoleAction(pocket, true);
  // Touch comes back if the player is on step, so a pocket called in the robot's turn leaves the
  // table locked.
  Flags().touchEnabled = V_IsUserOnStep();
}

bool CpGameDesk::V_UpTurnPlayer() {
  const bool callsPocket = DeskLayer::V_UpTurnPlayer();
  const bool userOnStep = V_IsUserOnStep();
  // Both panels exist for a duel and may be null in other modes, so they are reached only in
  // versus play.
  if (V_IsVsMode()) {
    hud_.player->StartUserTurn(userOnStep);
    hud_.opponent->StartUserTurn(!userOnStep);
  }
  if (userOnStep) {
    // ApplyEquippedCue returns the cue that it put on, and that one is recorded as equipped.
    UserDoc().EquipProp(PropItemType::Cue, ApplyEquippedCue());
  } else {
    // The robot plays with the stage's cue. The branch above puts the player's own cue back when
    // the turn returns.
    I_SetCueInterface(Stage().cueId, 0);
    I_SetCuePargam(Stage().cueId, 1);
  }
  I_setAimStatus(AimStatus::ContactLines);
  return callsPocket;
}

// ---- The robot

// The plan is made meanwhile; the first action waits for it, so the frame it comes in does not depend on the clock.
void CpGameDesk::RobotGetAction() {
  // Outside versus play V_IsUserOnStep is true, so the robot gets no timer there.
  if (V_IsUserOnStep()) return;
  Rules().PrepareAIAction();
  CancelTimer(kRobotTimer);
  // The timer repeats and takes at most one action a tick, every 0.8 seconds with the cue ball
  // ready and every 0.4 otherwise. It runs until RobotShoots or V_CleanGameScene cancels it.
  Every(kRobotTimer, Rules().GetKqGameBase()->IsCueBallReady() ? 0.8F : 0.4F, [this] { RobotNextAction(); });
}

void CpGameDesk::RobotNextAction() {
  // Its cue ball in hand cannot be moved while the last one is still shown falling.
  CHeroActionElem action;
  // While the ball drops, GetAIAction is not called, so no action is taken from the plan and lost;
  // the next tick tries again.
  if (!IsCueBallDropping() && Rules().GetAIAction(action)) RobotTakeStep(action);
}

void CpGameDesk::RobotTakeStep(const CHeroActionElem& action) {
  const VectorF2 point{action.x, action.y};
  switch (action.type) {
    case CHeroActionElem::Type::Move:
      // The plan's points are in table physics. Aiming needs a view point, while the Place step
      // below hands the physics point to the rules unchanged.
      return RobotAims(Rules().PhyPointToViewPoint(point));
    case CHeroActionElem::Type::Place:
      Rules().CpStep(HeroCheckNode::Cue(kRobotSeat, point));
      return State().ChangeDeskState();
    case CHeroActionElem::Type::Shot:
      return RobotShoots(action);
    case CHeroActionElem::Type::Call:
      Rules().CpStep(HeroCheckNode::Specify(kRobotSeat, action.pocket, action.value));
      // The pocket is read back from the rules, so the mark shows what they hold after the step
      // and not what the plan asked for.
      return I_ShowSelectHoleAction(Rules().GetSpecHole(), true);
    case CHeroActionElem::Type::None:
      return;
  }
}

void CpGameDesk::RobotAims(Vec2 point) {
  // The state is read once, so a move does one of the two steps even if placing the ball changes
  // the state.
  const DeskStateType state = State().GetCurDeskState();
  if (state == DeskStateType::BallInHand) State().ReflushHandState(point);
  if (state == DeskStateType::Aiming) I_SetAimerPos(point, true);
}

// The logic takes the shot at once; the balls set off when the cue's stroke arrives.
void CpGameDesk::RobotShoots(const CHeroActionElem& shot) {
  CancelTimer(kRobotTimer);
  // The planned shot must be on the table before the spin mark is refreshed and before DoCueHitSp
  // strikes.
  rules::RestoreShot(*Rules().GetKqGameBase(), *shot.GetVarParam());
  I_ReflushHitPragma();
  Rules().SaveLastHitNode(&shot);
  Rules().DoCueHitSp(PoolBaseEx::kLocalSeat);
  State().StartDoCueHit(DeskInternalState::kLocalSeat);
}

// ---- After a shot

bool CpGameDesk::V_StopStepLogic() {
  const HeroPuzzleProgress* puzzle = Rules().GetNewPuzzleStatus();
  if (puzzle && puzzle->state == HeroPuzzleState::Failed) {
    // The step is left unfinished while the offer is open; BtPuzzleEnd or BtPuzzleRoll completes
    // it through ContinueStopStep. With three roll-backs used, the puzzle is given up at once and
    // the step goes on below.
    if (Rules().GetUndoCount() < kRollBacks) {
      OfferRollBack();
      return true;
    }
    GiveUpPuzzle();
  }
  ContinueStopStep();
  return true;
}

void CpGameDesk::ContinueStopStep() {
  UpLifeCount();
  UpPuzzleDataInfo();
  Targets().highlighted = 0;
  // Clears the last turn's lucky ball and pocket; StartNextTurn sets new ones if play goes on.
  I_SetLuckIndex(DeskTargets::kNoLuck, DeskTargets::kNoLuck);
  if (!hud_.shadowBalls->GetChildren().empty()) I_RestoreBallInLine(false);
  StopShadowAction();
  // Before the next turn, whose pocket call it would end.
  DeskLayer::V_StopStepLogic();

  const ShotResult result = Rules().GetLastResult();
  const bool decided = result == ShotResult::GameOver || result == ShotResult::Failure;
  // A stage that has ended outranks the shot's result, so GameOver or Failure means RoundOver only
  // while the rules are still in game.
  run_.outcome = !Rules().IsInGame() ? StepOutcome::StageOver : decided ? StepOutcome::RoundOver : StepOutcome::PlayOn;
  if (run_.outcome == StepOutcome::PlayOn) return StartNextTurn();
  I_EndTagerBallAction();
  // With an action queued or showing, the end is not timed here, so that the action can finish;
  // DeskScoreEndCallBack sets the same timer.
  if (Feats().queue.empty() && Feats().shown.kind == DeskActionType::None) EndAfter(1);
}

void CpGameDesk::StartNextTurn() {
  RobotGetAction();
  V_UpTurnPlayer();
  const PoolBaseEx::Luck luck = Rules().GetLuckInfo();
  I_SetLuckIndex(luck.ball, luck.pocket);
  if (hud_.boss || (V_IsVsMode() && V_IsUserOnStep())) I_ComNextBallIndex(hud_.boss != nullptr);
  ShowShadowBalls();
  ShowStepTime();
  I_StartTagerBallAction();
}

// ---- The end

void CpGameDesk::DeskScoreEndCallBack() {
  // The end waits 2 seconds instead of 1 when ShowNpcHpEnd reports that it has something to show.
  if (run_.outcome != StepOutcome::PlayOn) EndAfter(ShowNpcHpEnd() ? 2 : 1);
}

void CpGameDesk::EndAfter(float seconds) {
  Screen().buttons.back->SetEnabled(false);
  clock_.StopWarning();
  // A second call restarts the wait instead of adding another end. Back stays disabled until
  // DelayToEndGame enables it.
  CancelTimer(kEndTimer);
  After(kEndTimer, seconds, [this] { DelayToEndGame(); });
}

void CpGameDesk::DelayToEndGame() {
  Screen().buttons.back->SetEnabled(true);
  if (ModalManager::getInstance()->GetModalLayer(kInGameMenuTag))
    ModalManager::getInstance()->RemoveModalLayer(kInGameMenuTag);
  StopShadowAction();
  hud_.passing->RemoveAllChildren();
  if (run_.outcome == StepOutcome::StageOver) return SendStageResult(info_.StageResult(Outcome()));
  // A finished round is reported for a boss alone, whose next round ContinueGame can start.
  if (run_.outcome != StepOutcome::RoundOver || !info_.IsBoss()) return;
  const PoolBaseEx::Rounds rounds = Rules().GetCurWinRound();
  // With 5 rounds played and 3 won, the standing is 3 to 2.
  const RoundStanding standing{rounds.won, rounds.played - rounds.won, static_cast<int>(Rules().GetTotalScore())};
  SendResult(info_.RoundResult(UserDoc().getbCpLastResult(), standing));
}

StageOutcome CpGameDesk::Outcome() {
  const int stars = Rules().GetLastStar();
  if (IsMode(MapMode::Normal)) return {UserDoc().getbCpLastResult(), static_cast<int>(TargetScore()), stars};
  // Zero stars still solve a puzzle; a negative count means failure and is reported as 0 stars.
  // The modes below need at least one star.
  if (IsMode(MapMode::NewPuzzle)) return {stars >= 0, 0, std::max(stars, 0)};
  // Whole division drops a started second.
  const int secondsLeft = Rules().GetLeftTick() / static_cast<int>(kHeroTicksPerSecond);
  return {stars > 0, IsMode(MapMode::Lightning) ? secondsLeft : Rules().GetLeftLife(), stars};
}

void CpGameDesk::SendStageResult(const ChampionGameResult& result) {
  // The exchange sets the flag and returns its old value, so the first stage result goes out and
  // later ones are dropped until RackBalls clears run_.
  if (!std::exchange(run_.resultSent, true)) SendResult(result);
}

void CpGameDesk::SendResult(const ChampionGameResult& result) {
  // Without a registered port the result goes nowhere, and the desk carries on.
  if (auto* scripts = Port<ChampionResultPort>::Get()) scripts->endChampionGame(result);
}
