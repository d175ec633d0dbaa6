/*
 * Runs a stage of several rounds of eight-ball between the player and a robot. OnNewGame starts a
 * round, OnSpecify and OnStep take the calls and steps of a shot, and OnStop judges the shot,
 * scores it and either continues or ends the round. The state has three lifetimes: status_ and
 * data_.round last for a round, data_.game counts across rounds, and data_.rules stays until
 * OnReset. Only won rounds add their score and nodes to the stage.
 */
#include "rules/stage/normal/CHeroNormalLogic.h"

namespace HERO_ZONE {
namespace {

using enum HeroShotResult;

std::uint16_t Rounds(const tinyxml2::XMLElement* method, const char* attribute) {
  return static_cast<std::uint16_t>(stage_xml::Int(method, attribute).value_or(1));
}

}  // namespace

void CHeroNormalLogic::OnReset() {
  HeroScored::OnReset();
  data_ = {};
  status_ = {};
}

void CHeroNormalLogic::OnResetStatus(bool full) {
  HeroScored::OnResetStatus(full);
  status_ = {};
  ai_.robot.CleanAllActions();
  ahead_.Cancel();
  roundNodes_.clear();
  data_.round = {};
  // The counts of rounds played and won survive a partial reset, or the stage could never be
  // decided.
  if (full) data_.game = {};
}

bool CHeroNormalLogic::OnLoad(const tinyxml2::XMLElement* stage, const char*) {
  if (!LoadIdentity(stage)) return false;
  const auto* method = stage_xml::Child(stage, "method");
  const bool specify = stage_xml::Int(method, "specify").value_or(0) != 0;
  data_.rules = {Rounds(method, "total_round"), Rounds(method, "win_round"), specify};
  LoadScore(stage);
  ai_.Load(stage_xml::Child(stage, "AI"));
  // Refuses a stage that cannot be won, such as one that asks for 4 wins in 3 rounds.
  return data_.rules.roundsToWin >= 1 && data_.rules.roundsToWin <= data_.rules.totalRounds;
}

void CHeroNormalLogic::OnSetPoolType() {
  ai_.robot.SetPoolParam(StageSize().length, StageSize().width, StageSize().ballRadius, Scale());
}

bool CHeroNormalLogic::IsCanRestart() const {
  const int roundsLeft = data_.rules.totalRounds - data_.game.roundsPlayed;
  const int winsNeeded = data_.rules.roundsToWin - data_.game.roundsWon;
  // Another round makes sense only while the player can still reach the goal. With 5 rounds and 3
  // wins needed, 1 win after 3 rounds leaves 2 rounds for 2 wins, so play goes on; with no win it
  // stops.
  return winsNeeded > 0 && roundsLeft >= winsNeeded;
}

bool CHeroNormalLogic::OnNewGame() {
  // The seed is kept before the table receives seed_ by address, because EndRound derives the next
  // one from the round's first seed.
  data_.round.seed = seed_;
  PassBreak();
  table_->NewGame(&seed_);
  Restart(data_.game.breaker);
  RecordStart(data_.game.breaker);
  return true;
}

bool CHeroNormalLogic::OnSkipRound(unsigned count) {
  for (; count > 0 && IsCanRestart(); --count) {
    // Leaves behind what a lost round does: the next seed, the break passed on and one more round
    // played, but no win.
    seed_ = SeedAfter(seed_);
    PassBreak();
    ++data_.game.roundsPlayed;
  }
  return IsCanRestart();
}

bool CHeroNormalLogic::OnIsFreeBall(bool anywhere) const {
  // The strict question accepts only a cue ball that may go anywhere; the loose one accepts any
  // kind of ball in hand.
  return anywhere ? status_.cueInHand == HeroCueInHand::Anywhere : status_.cueInHand != HeroCueInHand::No;
}

bool CHeroNormalLogic::IsTargetBall(int ball) const {
  if (!status_.IsTableOpen() && ball == kEightBall) return status_.IsOnBlack(status_.turn);
  if (!status_.IsGroupBall(status_.turn, ball)) return false;
  if (status_.breakPending || !status_.IsTableOpen() || !table_) return true;
  const int first = table_->GetPoolInfo()->firstPocketed;
  // On an open table after the break, the first pocketed ball narrows the choice to its own side
  // of the eight. If it was the 3, the 11 is no target; 0 means that none has fallen.
  return first == 0 || (first < kEightBall) == (ball < kEightBall);
}

bool CHeroNormalLogic::OnStep(const HeroCheckNode& node) {
  // No step is accepted while a pocket still has to be called, and a hit is recorded only after
  // DoStep has taken it.
  if (status_.calledPocket == HeroRoundState::kCallNeeded || !DoStep(status_.turn, node)) return false;
  if (node.kind == HeroNodeKind::Hit) RecordHit(node);
  return true;
}

bool CHeroNormalLogic::OnSpecify(const HeroCheckNode& node) {
  if (status_.calledPocket == HeroRoundState::kNoCall) return false;
  if (node.pocket >= kPocketCount || node.callValue != HeroCheckNode::kPlainCall) return false;
  status_.calledPocket = static_cast<std::uint8_t>(node.pocket);
  pendingCall_ = CHeroCheckNodeRef(node);
  return true;
}

HeroRunResult CHeroNormalLogic::OnStop() {
  // The shooter, the open table and the pocketed balls are noted first, because Handle may change
  // the turn and the groups, and a rerack resets the table.
  const bool playerShot = status_.turn == kPlayerSeat;
  const bool tableWasOpen = status_.IsTableOpen();
  const HeroBallList pocketed = rules::PottedBalls(*table_);
  Handle(*table_->GetPoolInfo(), pocketed);
  ApplyVerdictToTable();
  ModifyLastHitNode();
  // Scoring needs the luck that was drawn for this shot, so it has to run before the luck is
  // cleared.
  if (playerShot) ScoreShot(pocketed, tableWasOpen);
  status_.luck = {};
  if (status_.lastResult == RoundOver) return EndRound();

  data_.round.modifier = HeroRobotModifier::None;
  // Luck is drawn only for a coming shot of the player that is not a break.
  if (status_.turn == kPlayerSeat && !status_.breakPending) {
    status_.luck = DrawLuck(LuckyRange(), !table_->IsBallOnPool(kCueBall));
  }
  return HeroRunResult::Continue;
}

void CHeroNormalLogic::ApplyVerdictToTable() {
  if (status_.lastResult == Rerack) {
    table_->Reset();
    table_->NewGame(&seed_);
    Restart(status_.turn);
  } else if (status_.cueInHand != HeroCueInHand::No) {
    table_->SetBallStatus(kCueBall, 1);
  }
}

void CHeroNormalLogic::ScoreShot(HeroBallList pocketed, bool tableWasOpen) {
  const auto add = [&](std::uint64_t points) { data_.round.score += static_cast<std::int64_t>(points); };
  const HeroShotResult result = status_.lastResult;
  if (result == HeroShotResult::Foul || result == BreakFoul) add(-GetBaseScore());
  // When a round is over, the turn belongs to the winner. A lost round therefore leaves below
  // without points.
  const bool won = result == RoundOver && status_.turn == kPlayerSeat;
  if (result != Potted && !won) return;

  const auto counts = [&](int ball) {
    // On a winning shot only the eight counts. Otherwise any ball counts if the table was open
    // before the shot, and just the player's own group if it was not.
    return won ? ball == kEightBall : tableWasOpen || status_.IsGroupBall(kPlayerSeat, ball);
  };
  std::erase_if(pocketed, std::not_fn(counts));
  HeroNormalShotRecord& shot = status_.shot;
  data_.round.score += ScorePots(static_cast<unsigned>(pocketed.size()), status_.seats[kPlayerSeat].combo, shot.pots);
  data_.round.score += ScoreLuck(*table_, pocketed, status_.luck, shot.pots);
  unsigned length = HeroNormalShotRecord::kShortestRun;
  // Entry i tells how often a run of kShortestRun + i was reached. Entries of 1 and 2 add the
  // shortest run's score once and the next one's twice.
  for (const std::uint8_t times : shot.runsReached) add(times * GetNumberScore(length++));
  shot.clearance = won && status_.IsPerfectHit(kPlayerSeat);
  if (shot.clearance) add(GetClearanceScore());
}

int CHeroNormalLogic::LuckyRange() const {
  if (status_.IsTableOpen()) return kLuckyGroups;
  if (status_.IsOnBlack(kPlayerSeat)) return kLuckyBlack;
  return status_.solidsOwner == kPlayerSeat ? kLuckySolids : kLuckyStripes;
}

HeroRunResult CHeroNormalLogic::EndRound() {
  ++data_.game.roundsPlayed;
  if (status_.turn == kPlayerSeat) {
    ++data_.game.roundsWon;
    stageScore_ += data_.round.score;
    record_.nodes.insert(record_.nodes.end(), roundNodes_.begin(), roundNodes_.end());
  } else {
    // Starting from the round's first seed makes the next seed independent of what happened in the
    // lost round, so OnSkipRound can arrive at the same one without playing it.
    seed_ = SeedAfter(data_.round.seed);
    RecordLostRound();
  }
  roundNodes_.clear();
  table_->EndGame();
  if (IsCanRestart()) return HeroRunResult::NextRound;
  EndGame();
  return HeroRunResult::StageOver;
}

void CHeroNormalLogic::RecordLostRound() {
  if (IsCheckMode()) return;
  HeroNodeList& nodes = record_.nodes;
  // Losses in a row share one node. It starts at 0 and is raised at once, so three lost rounds
  // leave a single node with a count of 3.
  if (nodes.empty() || nodes.back()->kind != HeroNodeKind::Lose) nodes.emplace_back(HeroCheckNode::Lose(0));
  ++nodes.back()->count;
}

}  // namespace HERO_ZONE
