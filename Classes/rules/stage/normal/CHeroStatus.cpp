/*
 * Judges each shot of a two-seat round of 8-ball and keeps the outcome in status_. Restart
 * prepares the break; after that Handle takes the record of a shot and the pocketed balls, and
 * judges by one set of rules while the table is open and another once the groups are owned. Both
 * end in Succeed, Miss or Foul, which update the shooter's counters, and the last two may pass the
 * turn through SpendShot. Cue in hand and the call are derived last, because they depend on the
 * result and on who is then on turn.
 */
#include "rules/stage/normal/CHeroStatus.h"

#include <algorithm>

#include "rules/stage/logic/CHeroPoolBase.h"

namespace HERO_ZONE {
namespace {

using HeroShotResult::BreakFoul;
using HeroShotResult::Missed;
using HeroShotResult::Potted;
using HeroShotResult::Rerack;
using HeroShotResult::RoundOver;

// Applies to a break that pockets no group ball: 4 balls at a cushion make it a plain miss, 3 a
// break foul.
constexpr int kCushionBallsOfLegalBreak = 4;

std::int8_t Opponent(int seat) { return static_cast<std::int8_t>(1 - seat); }

int GroupBallsPocketed(const CPoolInfo& info) { return info.solidsPocketed + info.stripesPocketed; }

bool StayedOnTable(const CPoolInfo& info) { return !IsCueBallLost(info) && ObjectBallsOnFloor(info) == 0; }

// Balls that left the table count as down like pocketed ones: 2 solids pocketed and 1 on the floor
// give 3.
HeroBallsDown DownIn(const CPoolInfo& info) {
  return {static_cast<std::uint8_t>(info.solidsPocketed + info.solidsOnFloor),
          static_cast<std::uint8_t>(info.stripesPocketed + info.stripesOnFloor)};
}

bool Follows(int ball, int last) {
  // A last ball of 0 means no run, so ball 1 cannot continue one. The black follows 7 by number
  // and the last stripe by the special case.
  return last != 0 && (ball == last + 1 || (ball == kEightBall && last == rules::kLastStripe));
}

}  // namespace

void HeroBallsDown::Add(HeroBallsDown more) {
  solids += more.solids;
  stripes += more.stripes;
}

void HeroSeatBlock::EndVisit() {
  combo = 0;
  earlierVisits.Add(thisVisit);
  thisVisit = {};
}

bool HeroRoundState::IsGroupBall(int seat, int ball) const {
  if (ball <= kCueBall || ball >= kPoolBallCount || ball == kEightBall) return false;
  // On an open table every object ball but the black belongs to both seats. Later, ball 11 fits
  // the seat that does not own solids, as both comparisons are false.
  return IsTableOpen() || (ball < kEightBall) == (seat == solidsOwner);
}

bool HeroRoundState::IsPerfectHit(int seat) const {
  if (IsTableOpen()) return false;
  const HeroSeatBlock& block = seats[static_cast<std::size_t>(seat)];
  const bool solids = seat == solidsOwner;
  // Six in this visit are enough, since the opponent may have sunk the seventh; one from an
  // earlier visit rules it out. A winning shot does not end the visit, so its balls are still in
  // thisVisit.
  return block.earlierVisits.Of(solids) == 0 && block.thisVisit.Of(solids) >= kGroupSize - 1;
}

void CHeroStatus::Restart(int breaker) {
  const HeroShotResult lastResult = status_.lastResult;
  status_ = {};
  status_.turn = static_cast<std::int8_t>(breaker);
  status_.breakPending = true;
  status_.lastResult = lastResult;
  UpdateCall();
}

void CHeroStatus::UpdateCall() {
  const bool needed = GetSpecifyMode() && status_.lastResult != RoundOver && status_.IsOnBlack(status_.turn);
  // This overwrites a pocket already called, so it must run only after the shot that used the call
  // has been judged.
  status_.calledPocket = needed ? HeroRoundState::kCallNeeded : HeroRoundState::kNoCall;
}

void CHeroStatus::Handle(const CPoolInfo& info, const HeroBallList& pocketed) {
  const int shooter = status_.turn;
  status_.shot = {};
  // Counted before judging, because SpendShot closes the visit and moves these balls into
  // earlierVisits.
  Seat(shooter).thisVisit.Add(DownIn(info));
  FollowNumberRun(pocketed);

  HeroShotResult result = status_.IsTableOpen() ? JudgeOpenTable(info) : JudgeGroups(info);
  // Must come before Missed is turned into MissedWithShotLeft, or misses with a shot left would
  // not count as failed.
  if (result == Missed || result == HeroShotResult::Foul || result == BreakFoul) ++Seat(shooter).failedShots;
  if (result == Missed && status_.turn == shooter) result = HeroShotResult::MissedWithShotLeft;
  status_.lastResult = result;
  status_.breakPending = false;
  // Reads lastResult and compares the turn with the saved shooter, so it has to follow the
  // judging.
  UpdateCueInHand(status_.turn != shooter || IsCueBallLost(info));
  UpdateCall();
}

HeroShotResult CHeroStatus::JudgeOpenTable(const CPoolInfo& info) {
  const bool isBreak = status_.breakPending;
  status_.downWhileOpen.Add(DownIn(info));
  // Foul hands the turn to the opponent here, which makes the turn name the winner after
  // RoundOver.
  if (info.blackPocketed || info.blackOnFloor) return Foul(isBreak ? Rerack : RoundOver);

  const bool clean = StayedOnTable(info) && status_.IsGroupBall(status_.turn, info.firstContact);
  if (clean && GroupBallsPocketed(info) > 0) {
    // A pot on the break leaves the table open unless it completes a group.
    TryAssignGroups(info, !isBreak);
    return Succeed(info, Potted);
  }
  if (clean && info.cushionBallCount >= (isBreak ? kCushionBallsOfLegalBreak : 1)) return Miss();
  // Even a foul can put the last ball of a group down. The groups are assigned before Foul, which
  // may change the turn that the assignment relies on.
  TryAssignGroups(info, false);
  return Foul(isBreak ? BreakFoul : HeroShotResult::Foul);
}

// A legal pot after the break decides. Otherwise only a group that is all down does, and goes to the shooter.
void CHeroStatus::TryAssignGroups(const CPoolInfo& info, bool byPot) {
  const bool solidsGone = status_.downWhileOpen.solids == HeroRoundState::kGroupSize;
  const bool stripesGone = status_.downWhileOpen.stripes == HeroRoundState::kGroupSize;
  if (!byPot && !solidsGone && !stripesGone) return;
  // With 11 pocketed first, a deciding pot gives the shooter stripes and the opponent solids. If
  // only the stripes are gone, solidsGone is false and the shooter gets stripes too.
  const bool takesSolids = byPot || (solidsGone && stripesGone) ? info.firstPocketed < kEightBall : solidsGone;
  status_.solidsOwner = takesSolids ? status_.turn : Opponent(status_.turn);
  // Needs solidsOwner to be set. Balls sunk on the open table, by either seat, are credited to the
  // owner of their group.
  CountDown(status_.downWhileOpen);
  status_.downWhileOpen = {};
  for (const int seat : {kPlayerSeat, kRobotSeat}) {
    // A run built on the open table may have ended on a ball that now belongs to the other seat.
    if (!status_.IsGroupBall(seat, Seat(seat).lastOwnBall)) Seat(seat).numberRun = Seat(seat).lastOwnBall = 0;
  }
}

void CHeroStatus::CountDown(HeroBallsDown down) {
  Seat(status_.solidsOwner).ownBallsDown += down.solids;
  Seat(Opponent(status_.solidsOwner)).ownBallsDown += down.stripes;
}

HeroShotResult CHeroStatus::JudgeGroups(const CPoolInfo& info) {
  // These verdicts are taken before CountDown, so the shot is judged by the state it started from.
  // A shooter with 6 balls down who sinks the seventh together with the black was not yet on the
  // black, and loses.
  const bool won = IsLegalBlack(info);
  const bool bothOnBlack = status_.IsOnBlack(kPlayerSeat) && status_.IsOnBlack(kRobotSeat);
  const bool lost = info.blackPocketed || info.blackOnFloor || (bothOnBlack && IsCueBallLost(info));
  const bool legal = IsLegalShot(info);
  const int ownPocketed = status_.turn == status_.solidsOwner ? info.solidsPocketed : info.stripesPocketed;
  CountDown(DownIn(info));
  // Tested before the loss, because a pocketed black sets both flags.
  if (won) return Succeed(info, RoundOver);
  if (lost) return Foul(RoundOver);
  if (!legal) return Foul(HeroShotResult::Foul);
  // Sinking only the opponent's balls in a legal shot is a miss, though they still count as down.
  return ownPocketed > 0 ? Succeed(info, Potted) : Miss();
}

bool CHeroStatus::IsLegalBlack(const CPoolInfo& info) const {
  if (!info.blackPocketed || !status_.IsOnBlack(status_.turn)) return false;
  const std::uint8_t called = status_.calledPocket;
  return info.firstContact == kEightBall && StayedOnTable(info) &&
         (called == HeroRoundState::kNoCall || GetBallInWhichHole(kEightBall) == called);
}

bool CHeroStatus::IsLegalShot(const CPoolInfo& info) const {
  const bool rightBall = status_.IsOnBlack(status_.turn) ? info.firstContact == kEightBall
                                                         : status_.IsGroupBall(status_.turn, info.firstContact);
  // A pocketed ball of either group makes up for a missing cushion contact.
  return rightBall && StayedOnTable(info) && (info.cushionBallCount > 0 || GroupBallsPocketed(info) > 0);
}

void CHeroStatus::FollowNumberRun(const HeroBallList& pocketed) {
  HeroSeatBlock& seat = Seat(status_.turn);
  for (const int ball : pocketed) {
    if (!status_.IsGroupBall(status_.turn, ball) && (ball != kEightBall || status_.IsTableOpen())) {
      seat.numberRun = seat.lastOwnBall = 0;
      continue;
    }
    // Balls 3, 4 and 5 in this order give runs of 1, 2 and 3 and mark the lengths 2 and 3. A miss
    // does not clear the run, so it can continue in a later visit.
    seat.numberRun = Follows(ball, seat.lastOwnBall) ? static_cast<std::uint8_t>(seat.numberRun + 1) : 1;
    seat.lastOwnBall = static_cast<std::uint8_t>(ball);
    seat.bestNumberRun = std::max(seat.bestNumberRun, seat.numberRun);
    // Unsigned on purpose of the bounds test: a run of 1 wraps to a huge slot and is skipped, as
    // is a run above 8.
    const unsigned slot = seat.numberRun - HeroNormalShotRecord::kShortestRun;
    if (slot < status_.shot.runsReached.size()) ++status_.shot.runsReached[slot];
  }
}

void CHeroStatus::UpdateCueInHand(bool forfeited) {
  const HeroShotResult result = status_.lastResult;
  status_.cueInHand = HeroCueInHand::No;
  // After a foul with a shot left and the cue ball still on the table, the shooter plays on from
  // where it lies.
  if (!forfeited) return;
  if (result == HeroShotResult::Foul) status_.cueInHand = HeroCueInHand::Anywhere;
  if (result == BreakFoul || result == Rerack) status_.cueInHand = HeroCueInHand::BehindHeadString;
}

HeroShotResult CHeroStatus::Succeed(const CPoolInfo& info, HeroShotResult result) {
  HeroSeatBlock& seat = Seat(status_.turn);
  seat.bestCombo = std::max(seat.bestCombo, ++seat.combo);
  seat.foulsInRow = 0;
  // Stored plus one so that 0 means no successful shot; a black sunk alone gives 1.
  seat.mostBallsPlusOne = std::max(seat.mostBallsPlusOne, static_cast<std::uint8_t>(GroupBallsPocketed(info) + 1));
  return result;
}

HeroShotResult CHeroStatus::Miss() {
  HeroSeatBlock& seat = Seat(status_.turn);
  ++seat.misses;
  seat.foulsInRow = 0;
  // The counters come first, since this can change the turn. Handle corrects the result when the
  // shooter keeps it.
  SpendShot(false);
  return Missed;
}

HeroShotResult CHeroStatus::Foul(HeroShotResult result) {
  HeroSeatBlock& seat = Seat(status_.turn);
  ++seat.fouls;
  ++seat.foulsInRow;
  SpendShot(result == RoundOver || result == Rerack);
  return result;
}

void CHeroStatus::SpendShot(bool lastOfVisit) {
  // The visit ends even if a shot is left, so an extra shot starts with a combo of 0.
  Seat(status_.turn).EndVisit();
  if (status_.shotsLeft > 1 && !lastOfVisit) {
    --status_.shotsLeft;
    return;
  }
  status_.turn = Opponent(status_.turn);
  status_.shotsLeft = 1;
}

}  // namespace HERO_ZONE
