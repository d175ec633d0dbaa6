// What follows when the balls have stopped.
#include "data/UserDocData.h"
#include "desk/state/ShotReports.h"
#include "desk/view/DeskLayer.h"
#include "framework/config/Shortcuts.h"

namespace {

constexpr char kGameEnd[] = "Notification_LogicGameEnd";
constexpr int kPlayerSeat = 0;
constexpr float kFoulTipSeconds = 2;

// 0 where the stage keeps no record.
int BallsScored(const PoolBaseEx& rules) {
  // The first record the stage has decides. The count is at least 1, so a gain without a pot is
  // still priced as one ball.
  if (const auto* shot = rules.GetNorLastStatus()) return std::max<int>(shot->pots.multi, 1);
  if (const auto* shot = rules.GetNewPuzzleLastStatus()) return std::max<int>(shot->targetsPocketed, 1);
  if (const auto* shot = rules.GetLightningLastStatus()) return std::max<int>(shot->pots.multi, 1);
  if (const auto* shot = rules.GetNewEndlessLastStatus()) return std::max<int>(shot->pots.multi, 1);
  return 0;
}

// The puzzle record is not asked here, unlike in BallsScored, so a stage that has no other record
// yields no feats.
std::vector<DeskAction> LastFeats(const PoolBaseEx& rules) {
  if (const auto* shot = rules.GetNorLastStatus()) return FeatsOf(*shot);
  if (const auto* shot = rules.GetLightningLastStatus()) return FeatsOf(*shot);
  if (const auto* shot = rules.GetNewEndlessLastStatus()) return FeatsOf(*shot);
  return {};
}

}  // namespace

// ---- 8-ball

void DeskInternalState::KqStepRule() {
  const GameRealMode mode = desk_.V_GetGameRealMode();
  if (mode == GameRealMode::Practice) {
    JudgePractice();
  } else if (desk_.V_IsVsMode()) {
    Rules().ProcessStepOver();
  }
  // Read only after the judging above, since JudgePractice may just have set it.
  const bool gameOver = Rules().GetLastResult() == ShotResult::GameOver;
  if (gameOver) {
    PushNotification(kGameEnd);
  } else if (desk_.V_IsVsMode()) {
    AnnounceResult();
  }
  NoticeGroups();
  if (mode == GameRealMode::Online) desk_.I_ShowComboCue(PoolBaseEx::kSeatOnTurn);
  FinishShot(gameOver);
}

// Practice is judged from the balls on the table alone, and the turn stays with the player. The
// second check outranks the first: if the cue ball drops along with the last object ball, the
// result is GameOver and not Foul.
void DeskInternalState::JudgePractice() {
  Rules().SetWhoIsTurn(kPlayerSeat);
  if (!Table().IsBallOnPool(kCueBall)) Rules().SetLastResult(MPLOGIC_JKQ::JkqResult::Foul);
  if (!AnyObjectBallLeft()) Rules().SetLastResult(MPLOGIC_JKQ::JkqResult::GameOver);
}

// On the snooker table these are the reds.
bool DeskInternalState::AnyObjectBallLeft() const {
  // Starts at kFirstSolid, so a cue ball left alone on the table does not count.
  for (int ball = kFirstSolid; ball < kPoolBallCount; ++ball) {
    if (Table().IsBallOnPool(ball)) return true;
  }
  return false;
}

void DeskInternalState::AnnounceResult() {
  switch (Rules().GetLastResult()) {
    case ShotResult::Miss:
      return AnnounceTurn("KEY_GAME_CUE_NORMAL");
    case ShotResult::MissAgain:
      return desk_.ShowBriefTip("KEY_GAME_CUE_CONNECT");
    case ShotResult::Foul:
      return AnnounceFoul();
    case ShotResult::BreakFoul:
      // The foul is announced first; then the icon rows and the strip are rebuilt from the balls
      // that are off the table now.
      AnnounceFoul();
      return RestorePottedBalls(true);
    case ShotResult::Rerack:
      return Rerack();
    default:
      return;
  }
}

void DeskInternalState::AnnounceTurn(const char* otherwiseKey) {
  // The passed key is seen only while the user is not on step.
  desk_.ShowBriefTip(desk_.V_IsUserOnStep() ? "KEY_DESK_ISSELF_TURN" : otherwiseKey);
}

void DeskInternalState::AnnounceFoul() {
  // Without any known foul bit there is no reason to give, and the tip falls back to whose turn it
  // is.
  const char* reason = FoulReasonKey(Rules().GetFoulResult());
  if (!reason) return AnnounceTurn("KEY_GAME_CUE_FOUL");
  desk_.I_ShowRbRiseTip(false, Loc("KEY_GAME_FOUL_STR") + Loc(reason), kFoulTipSeconds);
}

void DeskInternalState::Rerack() {
  desk_.ShowBriefTip("KEY_GAME_CUE_RESTART");
  RestorePottedBalls(true);
  Table().SetAimerPos(0, 0);
  desk_.Screen().cue.arm->SetRotation(0);
  desk_.I_UpdataAimLine();
  Rules().SetVirCueOnTable(false);
  // The order matters from here on. ChangeDeskState works the state out from the table, so the cue
  // ball's flags are set before it, and RestoreHandPos comes last because it does nothing unless
  // the ball is in hand.
  Table().SetBallStatus(kCueBall, 1);
  ChangeDeskState();
  RestoreHandPos();
}

void DeskInternalState::RestorePottedBalls(bool rollIn) {
  // RestoreUserBallInfo refills the icon rows. For the strip, true clears it and rolls the balls
  // in afresh, while false lines up what it should hold without that.
  desk_.RestoreUserBallInfo();
  desk_.I_RestoreBallInLine(rollIn);
}

void DeskInternalState::NoticeGroups() {
  // Compared with the value from when the balls set off, so only a shot that changed the groups
  // leads to the call.
  if (Rules().GetWhoIsSingle() != shotStart_.whoIsSingle) desk_.V_SelectBall();
}

// The common end of 8-ball and champion shots. When the game is over, the state is left as it is.
void DeskInternalState::FinishShot(bool gameOver) {
  desk_.ResetCueHit();
  desk_.I_SetHitPercent(0);
  // After a scratch the strip changes the state, once the cue ball has dropped.
  if (!gameOver && !desk_.IsCueBallDropping()) ChangeDeskState();
  desk_.V_StopStepLogic();
}

// ---- Snooker

void DeskInternalState::SkqStepRule() {
  // Outside practice the whole ruling is left to the view, and nothing below runs.
  if (desk_.V_GetGameRealMode() != GameRealMode::Practice) return desk_.V_SnookerBallStop();
  Rules().SetWhoIsTurn(kPlayerSeat);
  if (!Table().IsBallOnPool(kCueBall)) {
    Rules().SetLastResult(MPLOGIC_SKQ::SkqResultType::Foul);
    Rules().SetSkqStepStatus(true);
  }
  if (AnyObjectBallLeft()) {
    // StartDoCueHit switched the touches off for the stroke, so practice could not go on without
    // this.
    desk_.Flags().touchEnabled = true;
    ChangeDeskState();
  } else {
    // Replaces a foul set above: a frame cleared with the cue ball down still ends as FrameOver.
    Rules().SetLastResult(MPLOGIC_SKQ::SkqResultType::FrameOver);
    PushNotification(kGameEnd);
  }
}

// ---- Champion stages

void DeskInternalState::CpStepRule() {
  desk_.Feats().shown.kind = DeskActionType::None;
  // Uses the score noted at the start of the shot, and is queued ahead of the feats that RewardPot
  // adds.
  QueueScoreChange();
  const ShotResult result = Rules().GetLastResult();
  const bool gameOver = result == ShotResult::GameOver;
  if (gameOver || result == ShotResult::Success) {
    RewardPot(gameOver);
  } else {
    AnnounceChampionResult();
  }
  if (gameOver && desk_.V_IsVsMode()) RecordWinner();
  if (desk_.V_IsVsMode()) NoticeGroups();
  Table().GetBallOut({static_cast<std::uint8_t>(Rules().GetOutBall())});
  FinishShot(gameOver);
}

void DeskInternalState::QueueScoreChange() {
  // A loss is shown whole: from 100 to 70 gives -30. A rise from 100 to 180 with two balls potted
  // is shown as the price of two balls, not as 80. Shots that are not the user's, and those that
  // leave the score unchanged, queue nothing.
  std::int64_t change = Rules().GetCurScore() - shotStart_.score;
  if (!shotStart_.byUser || change == 0) return;
  // The rest of a gain is shown with the feats that earned it.
  if (change > 0) change = Rules().GetCpActionScore(DeskActionType::Score, BallsScored(Rules()));
  desk_.I_AddDeskAction({.kind = DeskActionType::Score, .score = change});
}

void DeskInternalState::AnnounceChampionResult() {
  const ShotResult result = Rules().GetLastResult();
  const bool foul = result == ShotResult::Foul || result == ShotResult::BreakFoul;
  // Outside versus play the only tip is the one for a foul in a puzzle.
  if (desk_.V_IsVsMode()) {
    if (foul) AnnounceTurn("KEY_GAME_CUE_FOUL");
    if (result == ShotResult::Miss) AnnounceTurn("KEY_GAME_CUE_NORMAL");
    if (result == ShotResult::MissAgain) desk_.ShowBriefTip("KEY_GAME_CUE_CONNECT");
    if (result == ShotResult::Rerack) desk_.ShowBriefTip("KEY_GAME_CUE_RESTART");
  } else if (foul && desk_.V_GetGameRealMode() == GameRealMode::Puzzle) {
    desk_.ShowBriefTip("KEY_GAME_PUZZLE_FOUL");
  }
  if (result == ShotResult::Rerack || result == ShotResult::BreakFoul) {
    // Both results rebuild the rows and the strip, but only a break foul rolls the balls in anew.
    // The luck marks are cleared for both.
    RestorePottedBalls(result == ShotResult::BreakFoul);
    desk_.I_SetLuckIndex(DeskTargets::kNoLuck, DeskTargets::kNoLuck);
  }
}

void DeskInternalState::RewardPot(bool gameOver) {
  const int seat = Rules().GetWhoIsTurn();
  const int run = Rules().GetComboCur(seat);
  // Without a run, the game was won by the other side's mistake.
  if (gameOver && (run == 0 || seat != kPlayerSeat)) return;
  // A run is shown from the second pot on, for either seat, while feats are queued for the
  // player's seat alone.
  if (run > 1 && desk_.V_GetGameRealMode() != GameRealMode::Puzzle) desk_.I_ShowComboCue(run);
  if (seat == kPlayerSeat) QueueFeats();
}

void DeskInternalState::QueueFeats() {
  // Taken by value because the score is written into it; FeatsOf leaves it out.
  for (DeskAction feat : LastFeats(Rules())) {
    feat.score = Rules().GetCpActionScore(feat.kind, feat.count);
    desk_.I_AddDeskAction(feat);
  }
}

// The seat on turn when the game ends counts as the winner.
void DeskInternalState::RecordWinner() { UserDoc().setbCpLastResult(Rules().GetWhoIsTurn() == kPlayerSeat); }
