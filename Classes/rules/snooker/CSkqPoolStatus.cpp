/*
 * Keeps the score and the counters of a frame up to date once a shot has been classed as success,
 * miss or foul. Success adds to the shooter's break and keeps the turn, while Miss and Foul close
 * the break and pass the turn. NewGame sets up the next frame from what the last one left behind.
 */
#include "rules/snooker/CSkqPoolStatus.h"

#include <algorithm>

namespace MPLOGIC_SKQ {
namespace {

constexpr int kMaximumBreakPoints = 147;
constexpr int kMissesThatLose = 3;
// The top bit marks that the colour after a free ball is still to come; the lower seven bits hold
// the points.
constexpr std::uint8_t kAfterFreeRed = 0x80;  // of freeBallPoints

}  // namespace

void CSkqPoolStatus::Reset() {
  const SkqConfigBase kept = config;
  *this = {};
  config = kept;
}

void CSkqPoolStatus::NewGame(int seat) {
  // Reset wipes the turn and the equipment, which are both needed below.
  const SkqStatusBase before = *this;
  Reset();
  whoIsTurn = rules::ChooseBreaker(seat, before.whoIsTurn);
  blackFirst = rules::DrawSeat();
  cueInHand = true;
  redsLeft = config.tenReds ? 10 : 15;
  colorsLeft = kColourCount;
  for (int i = 0; i < rules::kSeatCount; ++i) {
    seats[i] = {.equipment = before.seats[i].equipment, .reserved31 = before.seats[i].reserved31};
    seats[i].equipment.ClearItemFlags(rules::Equipment::kUsedThisShot | SkqSeatStatus::kMaximumBreak);
  }
}

bool CSkqPoolStatus::IsTarget(int ball, int lowestColour, int nominated) const {
  if (ball == kCueBall) return false;
  // Without a nomination each colour passes, which suits the test of the first contact.
  const bool isNominated = nominated < 0 || ball == nominated;
  switch (ballOnType) {
    case SkqBallOn::Red:
      return !IsColour(ball) || (HasFreeBall() && isNominated);
    case SkqBallOn::AnyColour:
      return IsColour(ball) && isNominated;
    case SkqBallOn::ColoursInOrder:
      return ball == lowestColour || (HasFreeBall() && isNominated);
    default:
      return false;
  }
}

void CSkqPoolStatus::Success(int points, int redsPotted) {
  lastResult = SkqResultType::Success;
  missFoulRun = 0;
  SkqSeatStatus& seat = Shooter();
  seat.score += points;
  seat.potPoints += points;
  seat.breakCur += points;
  seat.breakMax = std::max(seat.breakMax, seat.breakCur);
  seat.comboMax = std::max(seat.comboMax, ++seat.comboCur);
  seat.foulRun = 0;
  TrackBreak(points, redsPotted);
  // Points from a free ball are taken off first: a break of 155 with 8 such points counts as 147.
  if (seat.breakCur - (freeBallPoints & ~kAfterFreeRed) >= kMaximumBreakPoints)
    seat.equipment.itemFlags |= SkqSeatStatus::kMaximumBreak;
}

// A free ball taken as a red, and the colour after it, do not count towards a maximum.
void CSkqPoolStatus::TrackBreak(int points, int redsPotted) {
  if (redsPotted > 0) {
    // More points than reds means a free ball fell along with them. Only its one point is set
    // apart, since a real red earned the next colour.
    if (points != redsPotted) freeBallPoints = (freeBallPoints & kAfterFreeRed) | 1;
    breakBalls[0] += points;
  } else if (points == 1) {
    freeBallPoints = kAfterFreeRed | 1;
    ++breakBalls[0];
  } else if (points > 1) {
    // A free ball alone leaves 0x81; a black after it gives 0x81 + 7, and the mask drops the mark
    // and leaves 8.
    if (freeBallPoints & kAfterFreeRed) freeBallPoints = (freeBallPoints + points) & (kAfterFreeRed - 1);
    if (points <= std::ssize(breakBalls)) ++breakBalls[points - 1];
  }
}

// Missing the ball on counts against a player who was not snookered.
void CSkqPoolStatus::Foul() {
  const bool missed = (foulResult & (kFoulNoContact | kFoulWrongFirstBall)) != 0;
  // deskStatus and repeatMode must still be those from before the shot. Only a miss with the balls
  // put back extends the run, so the third in a row loses the frame.
  if (missed && (deskStatus == SkqDeskStatus::Open || HasFreeBall()))
    missFoulRun = repeatMode == SkqRepeatMode::PutBack ? missFoulRun + 1 : 1;
  else
    missFoulRun = 0;
  lastResult = missFoulRun >= kMissesThatLose ? SkqResultType::FrameOver : SkqResultType::Foul;
  if (lastResult == SkqResultType::FrameOver) endResult = SkqEndReason::ThreeMisses;
  // Shooter() follows whoIsTurn, so the counting has to be done before the turn passes.
  ++Shooter().foulCount;
  ++Shooter().foulRun;
  Break(whoIsTurn);
  whoIsTurn = rules::OtherSeat(whoIsTurn);
}

void CSkqPoolStatus::Miss() {
  lastResult = SkqResultType::Miss;
  missFoulRun = 0;
  Shooter().foulRun = 0;
  ++Shooter().missCount;
  Break(whoIsTurn);
  whoIsTurn = rules::OtherSeat(whoIsTurn);
}

void CSkqPoolStatus::Break(int seat) {
  seats[seat].breakCur = 0;
  seats[seat].comboCur = 0;
  freeBallPoints = 0;
  breakBalls = {};
}

}  // namespace MPLOGIC_SKQ
