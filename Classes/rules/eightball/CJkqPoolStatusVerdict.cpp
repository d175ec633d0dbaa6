/*
 * Judges one finished shot at a time and updates the state of both seats. Step books the balls
 * that left the table to the shooter, then takes one path while the table is open and another once
 * the groups are given out. Both paths collect the fouls first and end in a success, a miss, a
 * foul or a loss. Fouls, losses and most misses pass the turn, so code that needs the shooter runs
 * before that or, as in Step, keeps the seat in a local.
 */
#include <algorithm>
#include <utility>

#include "rules/common/TableAccess.h"
#include "rules/eightball/CJkqPoolStatus.h"

namespace MPLOGIC_JKQ {

using rules::OtherSeat;

// The summary in the terms of the rules. A ball that is "gone" was potted or knocked off the table.
struct CJkqPoolStatus::Shot : CPoolInfo {
  static constexpr int kBreakCushionBalls = 4;

  int SolidsGone() const { return solidsPocketed + solidsOnFloor; }
  int StripesGone() const { return stripesPocketed + stripesOnFloor; }
  int Pots() const { return solidsPocketed + stripesPocketed; }
  bool BlackGone() const { return blackPocketed || blackOnFloor; }
  bool Scratch() const { return cuePocketed || cueOnFloor; }
  bool GroupBallOff() const { return solidsOnFloor || stripesOnFloor; }
  // Nothing went down, and too few balls reached a cushion.
  bool IsTooSoft(bool isBreak) const { return Pots() == 0 && cushionBallCount < (isBreak ? kBreakCushionBalls : 1); }
};

void CJkqPoolStatus::Step(const CPoolInfo& summary, const CJkqPoolHelper& table) {
  if (!rules::IsSeat(whoIsTurn)) return;
  const Shot shot{summary};
  const int shooter = whoIsTurn;
  // Booked before the verdict, because EndVisit moves the visit's counts to the finished ones and
  // the turn may pass.
  Shooter().solidsVisit += shot.SolidsGone();
  Shooter().stripesVisit += shot.StripesGone();
  foulResult = 0;
  if (IsOpenTable())
    BeforeMakeSureWhoIsSingle(shot);
  else
    AfterMakeSureWhoIsSingle(shot, table);
  // Must come before Miss turns into MissAgain below, so that a miss with a shot left still
  // counts.
  if (lastResult == JkqResult::Miss || lastResult == JkqResult::Foul || lastResult == JkqResult::BreakFoul)
    ++seats[shooter].scoreCur;
  if (lastResult == JkqResult::Miss && whoIsTurn == shooter) lastResult = JkqResult::MissAgain;
}

// Every fault of the shot, whatever follows from it. To be asked before the turn passes or groups are given out.
std::uint8_t CJkqPoolStatus::FoulBits(const Shot& shot) const {
  const bool isBreak = IsOpenTable() && firstCue;
  std::uint8_t bits = 0;
  // ballCount does not include this shot yet, so sinking the seventh group ball together with the
  // black is early: 6 < 7.
  if (shot.BlackGone() && (IsOpenTable() || seats[whoIsTurn].ballCount < kGroupSize)) bits |= kFoulEarlyBlack;
  if (shot.Scratch()) bits |= kFoulScratch;
  if (shot.firstContact == 0) bits |= kFoulNoContact;
  if (shot.firstContact != 0 && IsWrongFirstBall(shot.firstContact)) bits |= kFoulWrongFirstBall;
  if (shot.GroupBallOff()) bits |= kFoulBallOffTable;
  if (shot.IsTooSoft(isBreak)) bits |= isBreak ? kFoulWeakBreak : kFoulNoCushion;
  return bits;
}

// Ball 11 is the shooter's when the other seat has the solids: false == false. The black would
// pass for a stripe, so callers have to rule it out first.
bool CJkqPoolStatus::IsOwnGroup(int ball) const { return (ball < kEightBall) == (whoIsSingle == whoIsTurn); }

bool CJkqPoolStatus::IsWrongFirstBall(int ball) const {
  if (IsOpenTable()) return ball == kEightBall;
  if (seats[whoIsTurn].ballCount >= kGroupSize) return ball != kEightBall;
  return ball == kEightBall || !IsOwnGroup(ball);
}

void CJkqPoolStatus::BeforeMakeSureWhoIsSingle(const Shot& shot) {
  openSolids += shot.SolidsGone();
  openStripes += shot.StripesGone();
  // Needs the table still open. firstCue is cleared only at the end, since the branches below
  // depend on it.
  foulResult = FoulBits(shot);
  if (shot.BlackGone() && firstCue) {
    lastResult = JkqResult::Rerack;
    Foul();
  } else if (shot.BlackGone()) {
    Lose(JkqEndReason::EarlyBlack);
  } else if (foulResult == 0) {
    JudgeOpenPots(shot);
  } else {
    // Comes before FoulEx, which passes the turn: the group must go to the seat that played.
    if (shot.SolidsGone() + shot.StripesGone() > 0) TryFixWhoIsSingle(shot.firstPocketed);
    InitWhoIsSingle();
    FoulEx(firstCue ? JkqResult::BreakFoul : JkqResult::Foul);
  }
  firstCue = false;
}

void CJkqPoolStatus::JudgeOpenPots(const Shot& shot) {
  if (shot.Pots() == 0) return Miss();
  // A pot on the break leaves the table open unless a whole group is gone. Later the first ball
  // potted decides: a 12 gives the shooter the stripes.
  if (firstCue)
    TryFixWhoIsSingle(shot.firstPocketed);
  else
    whoIsSingle = shot.firstPocketed < kEightBall ? whoIsTurn : OtherSeat(whoIsTurn);
  InitWhoIsSingle();
  Success(shot);
}

// A group that is gone altogether goes to the shooter, even by a shot that gives out no groups otherwise.
void CJkqPoolStatus::TryFixWhoIsSingle(int firstPotted) {
  const bool solidsGone = openSolids == kGroupSize;
  const bool stripesGone = openStripes == kGroupSize;
  if (!solidsGone && !stripesGone) return;
  // With 7 stripes and 3 solids gone the shooter gets the stripes; if both groups are gone, the
  // first potted ball decides.
  const bool getsSolids = solidsGone && (!stripesGone || firstPotted < kEightBall);
  whoIsSingle = getsSolids ? whoIsTurn : OtherSeat(whoIsTurn);
}

void CJkqPoolStatus::InitWhoIsSingle() {
  if (IsOpenTable()) return;
  // The open counts are emptied as they are handed over, so a second call adds nothing.
  Hole(whoIsSingle, std::exchange(openSolids, 0));
  Hole(OtherSeat(whoIsSingle), std::exchange(openStripes, 0));
}

void CJkqPoolStatus::AfterMakeSureWhoIsSingle(const Shot& shot, const CJkqPoolHelper& table) {
  foulResult = FoulBits(shot);
  if (shot.blackPocketed)
    JudgeBlack(shot, table);
  else if (shot.blackOnFloor)
    Lose(JkqEndReason::BlackOffTable);
  else if (shot.Scratch() && seats[0].IsOnBlack() && seats[1].IsOnBlack())
    Lose(JkqEndReason::ScratchOnBlack);
  else if (foulResult != 0)
    FoulEx(JkqResult::Foul);
  else
    JudgeLegalHit(shot, table);
  // Counted after the verdict, which goes by the groups as they stood before the shot, and by
  // owner: an opponent's ball sunk by the shooter counts for the opponent.
  Hole(whoIsSingle, shot.SolidsGone());
  Hole(OtherSeat(whoIsSingle), shot.StripesGone());
}

void CJkqPoolStatus::JudgeBlack(const Shot& shot, const CJkqPoolHelper& table) {
  if (!Shooter().IsOnBlack()) return Lose(JkqEndReason::EarlyBlack);
  if (shot.firstContact != kEightBall || shot.GroupBallOff() || shot.cueOnFloor)
    return Lose(JkqEndReason::BlackWithFoul);
  if (shot.cuePocketed) return Lose(JkqEndReason::BlackWithScratch);
  if (specHole != kNoCallNeeded && table.GetBallInWhichHole(kEightBall) != specHole) {
    foulResult |= kFoulWrongPocket;
    return Lose(JkqEndReason::BlackInWrongPocket);
  }
  // Pots leaves out the black, so a black sunk with no ball reaching a cushion still carries
  // kFoulNoCushion, which a win drops.
  foulResult = 0;
  Success(shot);
  lastResult = JkqResult::GameOver;
  endResult = JkqEndReason::BlackPotted;
}

void CJkqPoolStatus::JudgeLegalHit(const Shot& shot, const CJkqPoolHelper& table) {
  if ((whoIsSingle == whoIsTurn ? shot.solidsPocketed : shot.stripesPocketed) == 0) return Miss();
  if (specHole == kNoCallNeeded || IsCallMet(table)) return Success(shot);
  foulResult = kFoulWrongPocket;
  FoulEx(JkqResult::Foul);
}

bool CJkqPoolStatus::IsCallMet(const CJkqPoolHelper& table) const {
  return std::ranges::any_of(rules::PottedBalls(table),
                             [&](int ball) { return IsOwnGroup(ball) && table.GetBallInWhichHole(ball) == specHole; });
}

void CJkqPoolStatus::EndVisit() {
  JkqSeatStatus& seat = Shooter();
  seat.comboCur = 0;
  seat.solidsDone += std::exchange(seat.solidsVisit, 0);
  seat.stripesDone += std::exchange(seat.stripesVisit, 0);
}

void CJkqPoolStatus::Foul() {
  ++Shooter().foulCount;
  ++Shooter().foulRun;
  EndVisit();
  whoIsTurn = OtherSeat(whoIsTurn);
  leftShots = 1;
}

void CJkqPoolStatus::FoulEx(RESULT_TYPE result) {
  // foulRun is raised only later, in Foul, so this foul is added here: with a limit of 3, a run of
  // 2 loses now.
  if (config.foulLimit != 0 && Shooter().foulRun + 1 >= config.foulLimit) return Lose(JkqEndReason::TooManyFouls);
  lastResult = result;
  Foul();
}

// Passing the turn through Foul leaves the winner on turn, as a fairly potted black does.
void CJkqPoolStatus::Lose(JkqEndReason reason) {
  lastResult = JkqResult::GameOver;
  endResult = reason;
  Foul();
}

void CJkqPoolStatus::Miss() {
  lastResult = JkqResult::Miss;
  Shooter().foulRun = 0;
  ++Shooter().missCount;
  EndVisit();
  if (leftShots > 1) {
    --leftShots;
  } else {
    whoIsTurn = OtherSeat(whoIsTurn);
    leftShots = 1;
  }
}

void CJkqPoolStatus::Success(const Shot& shot) {
  lastResult = JkqResult::Success;
  JkqSeatStatus& seat = Shooter();
  seat.comboMax = std::max(seat.comboMax, ++seat.comboCur);
  seat.foulRun = 0;
  seat.multiCount = std::max(seat.multiCount, static_cast<std::uint8_t>(shot.Pots() + 1));
}

void CJkqPoolStatus::Hole(int seat, int count) { seats[seat].ballCount += count; }

}  // namespace MPLOGIC_JKQ
