// The champion stages.
#include <algorithm>

#include "desk/rules/PoolBaseEx.h"
#include "rules/stage/normal/CHeroNormalLogic.h"
#include "rules/stage/puzzle/CHeroNewPuzzleLogic.h"
#include "rules/stage/rack/CHeroLightningLogic.h"
#include "rules/stage/rack/CHeroNewEndlessLogic.h"

using namespace HERO_ZONE;

namespace {

// Gives the desk one set of calls for the normal, puzzle, lightning and endless stages. Calls
// common to them go through StageLogic, and the rest test the pointer of the stage they belong to,
// returning a neutral value such as 0, null or an empty record when another stage is played.
// Scores come from StageScore, which covers each stage but the puzzle, and rack results from
// RackStatus, which serves lightning and endless. ScoreOf turns one desk action into points.
std::uint64_t ScoreOf(const CHeroScore& score, DeskActionType action, unsigned count) {
  switch (action) {
    case DeskActionType::Score:
      // The one case that multiplies here: a base score of 10 with a count of 3 gives 30. The
      // other counted cases leave the count to the stage's own rules.
      return score.GetBaseScore() * count;
    case DeskActionType::Combo:
      return score.GetComboScore(count);
    case DeskActionType::NumberRun:
      return score.GetNumberScore(count);
    case DeskActionType::LuckBall:
      return score.GetLuckyBallScore();
    case DeskActionType::LuckHole:
      return score.GetLuckyHoleScore();
    case DeskActionType::MultiBall:
      return score.GetMultiScore(count);
    case DeskActionType::DoubleLuck:
      return score.GetLuckyDoubleScore();
    case DeskActionType::Clearance:
      return score.GetClearanceScore();
    // Actions without a score of their own are worth nothing.
    default:
      return 0;
  }
}

}  // namespace

void PoolBaseEx::NewGame(std::uint32_t seed) {
  if (!HasStageLogic()) return;
  StageLogic()->NewGame(seed);
  // The cue is reset after the stage has set up its new game.
  SafeInitCueHit();
}

void PoolBaseEx::NewRound() {
  if (normalLogic_) normalLogic_->NewRound();
}

void PoolBaseEx::SetHeroProperty(const HeroCheckProperty* property) {
  if (HasStageLogic()) StageLogic()->SetHeroProperty(property);
}

// Without a normal stage this returns true and leaves the action untouched, so true alone doesn't
// mean that an action was filled in.
bool PoolBaseEx::GetAIAction(CHeroActionElem& action) { return !normalLogic_ || normalLogic_->GetAIAction(action); }

void PoolBaseEx::PrepareAIAction() {
  if (normalLogic_) normalLogic_->PrepareAIAction();
}

PoolBaseEx::CueFactors PoolBaseEx::GetAiCuePargam() const {
  // Zero strengths stand for no robot. SaveLastHitNode records these for a robot's shot in place
  // of the player's own.
  return normalLogic_ ? CueFactors{normalLogic_->AI().cuePower, normalLogic_->AI().cueSpin} : CueFactors{};
}

// False without a stage, as well as when the stage's own step returns false.
bool PoolBaseEx::CpStep(const HeroCheckNode& node) { return HasStageLogic() && StageLogic()->Step(node); }

// ---- Scores and stars

std::int64_t PoolBaseEx::GetTotalScore() const { return HasStageLogic() ? StageLogic()->StageScore() : 0; }

// Tests StageScore and not HasStageLogic, so a puzzle reads 0 here. Its current score is given out
// by GetCurStar instead.
std::int64_t PoolBaseEx::GetCurScore() const { return StageScore() ? StageLogic()->GetCurrentScore() : 0; }

int PoolBaseEx::GetLastStar() const {
  // A puzzle's count is one lower than what its logic returns: 3 becomes 2. Other stages pass
  // theirs on unchanged.
  return HasStageLogic() ? StageLogic()->GetStar() - (newPuzzleLogic_ ? 1 : 0) : 0;
}

int PoolBaseEx::GetCurStar() const {
  // In a puzzle the current score is itself the number of stars.
  return newPuzzleLogic_ ? static_cast<int>(newPuzzleLogic_->GetCurrentScore()) : GetLastStar();
}

// Null in a puzzle and when no stage is played, so callers must test the result.
const CHeroScore* PoolBaseEx::StageScore() const {
  if (normalLogic_) return normalLogic_.get();
  if (lightningLogic_) return lightningLogic_.get();
  return newEndlessLogic_.get();
}

std::int64_t PoolBaseEx::GetCpActionScore(DeskActionType action, int count) const {
  // Points are shown for the player's turn alone; during the robot's turn every action gives 0.
  if (!StageScore() || GetWhoIsTurn() != kPlayerSeat) return 0;
  // The count becomes unsigned, so it must not be negative.
  return static_cast<std::int64_t>(ScoreOf(*StageScore(), action, static_cast<unsigned>(count)));
}

// ---- The last shot

const HeroRackStatus* PoolBaseEx::RackStatus() const {
  // Lightning and endless keep the same kind of rack status, which lets the shot and luck calls
  // below share this choice.
  if (lightningLogic_) return &lightningLogic_->Status();
  return newEndlessLogic_ ? &newEndlessLogic_->Status() : nullptr;
}

const HeroNormalShotRecord* PoolBaseEx::GetNorLastStatus() const {
  return normalLogic_ ? &normalLogic_->Status().shot : nullptr;
}

const HeroShotRecord* PoolBaseEx::GetLightningLastStatus() const {
  // The stage is tested first, so RackStatus can't be null here and is the lightning one.
  return lightningLogic_ ? &RackStatus()->shot : nullptr;
}

const HeroShotRecord* PoolBaseEx::GetNewEndlessLastStatus() const {
  return newEndlessLogic_ ? &RackStatus()->shot : nullptr;
}

PoolBaseEx::Luck PoolBaseEx::GetLuckInfo() const {
  // Taken from the normal stage, else from the rack, else a default record.
  const HeroLuck luck = normalLogic_ ? normalLogic_->Status().luck : RackStatus() ? RackStatus()->luck : HeroLuck();
  // The stage's mark for none differs from the desk's, so each field is translated by itself. A
  // lucky ball can be given without a lucky pocket, and the other way round.
  return {luck.ball == HeroLuck::kNone ? kNoBall : luck.ball, luck.pocket == HeroLuck::kNone ? kNoPocket : luck.pocket};
}

PoolBaseEx::Rounds PoolBaseEx::GetCurWinRound() const {
  if (!normalLogic_) return {};
  // Played comes first and won second, the order in which Rounds is filled.
  return {normalLogic_->Data().game.roundsPlayed, normalLogic_->Data().game.roundsWon};
}

// ---- Puzzles

const HeroPuzzleProgress* PoolBaseEx::GetNewPuzzleStatus() const {
  return newPuzzleLogic_ ? &newPuzzleLogic_->Status() : nullptr;
}

int PoolBaseEx::GetLeftCue() const { return newPuzzleLogic_ ? static_cast<int>(GetNewPuzzleStatus()->cuesLeft) : 0; }

int PoolBaseEx::GetLeftTarget() const { return newPuzzleLogic_ ? GetNewPuzzleStatus()->targetsLeft : 0; }

// Counts the undos already used, not those left. Unlike the cues and targets it comes from the
// puzzle's data, not its status.
int PoolBaseEx::GetUndoCount() const { return newPuzzleLogic_ ? newPuzzleLogic_->Data().rollbacksUsed : 0; }

const CHeroMechanisms* PoolBaseEx::GetHeroMechanisms() const {
  return newPuzzleLogic_ ? &newPuzzleLogic_->Mechanisms() : nullptr;
}

std::string PoolBaseEx::GetNewPuzzleLastErr() const {
  return newPuzzleLogic_ ? newPuzzleLogic_->GetLastErrorText() : std::string();
}

void PoolBaseEx::SetNewPuzzleNotify(CHeroMechanismNotify* notify) {
  // The stage gets the pointer itself, and without a puzzle the call has no effect, so the puzzle
  // must exist before the notify is set.
  if (newPuzzleLogic_) newPuzzleLogic_->SetNotify(notify);
}

// ---- Lightning and endless

int PoolBaseEx::GetLeftTick() const {
  return lightningLogic_ ? static_cast<int>(lightningLogic_->Status().ticksLeft) : 0;
}

int PoolBaseEx::GetLeftStopTick() const {
  return lightningLogic_ ? static_cast<int>(lightningLogic_->Status().bonusTicks) : 0;
}

int PoolBaseEx::UnMovingTickPass() {
  // Passes one tick per call, so the caller's rate of calls sets the pace. The result is a
  // HeroClockResult as an int, NotRunning outside lightning.
  return static_cast<int>(lightningLogic_ ? lightningLogic_->UnMovingTickPass(1) : HeroClockResult::NotRunning);
}

int PoolBaseEx::GetCurStepTime() const {
  if (!lightningLogic_) return 0;
  const CHeroLightningData& data = lightningLogic_->Data();
  // The sign tells the two apart: a foul gives its time as a negative number, a success gives a
  // positive gain.
  if (GetLastResult() == ShotResult::Foul) return -data.foulTime;
  // With a goal time of 5, three balls at once give 15. A multi of 0 counts as 1 and still gives
  // 5, and any other result gives 0.
  return GetLastResult() == ShotResult::Success ? data.goalTime * std::max<int>(RackStatus()->shot.pots.multi, 1) : 0;
}

const HeroShadowBalls* PoolBaseEx::GetShadowBalls() const {
  return lightningLogic_ ? &lightningLogic_->Status().shadows : nullptr;
}

int PoolBaseEx::GetLeftLife() const { return newEndlessLogic_ ? newEndlessLogic_->Status().livesLeft : 0; }
