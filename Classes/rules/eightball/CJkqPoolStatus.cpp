/*
 * Keeps the rule state of an 8-ball game across racks and restores, and derives from it which
 * balls are legal targets, whether a pocket must be called and what a win is worth. The CalcRet
 * functions each turn one count into a percentage bonus. GetMultipleWithScore adds those that the
 * configuration enables to a base of 100, while GetMultipleWithExp adds a fixed set.
 */
#include "rules/eightball/CJkqPoolStatus.h"

#include "rules/common/TableAccess.h"

namespace MPLOGIC_JKQ {
namespace {

using rules::IsSeat;
using rules::OtherSeat;

// The black counts as an object ball here; callers that must exclude it test for it themselves.
bool IsObjectBall(int ball) { return ball >= kFirstSolid && ball <= rules::kLastStripe; }

// points[index]; `beyond` past the last one, and 0 before the first.
int Lookup(std::initializer_list<int> points, std::int64_t index, int beyond = 0) {
  if (index < 0) return 0;
  return index < std::ssize(points) ? points.begin()[index] : beyond;
}

constexpr int kBasePercent = 100;

}  // namespace

void CJkqPoolStatus::Reset() {
  // The assignment below clears the whole state, configuration included, so that is saved and put
  // back.
  const JkqConfigBase kept = config;
  *this = {};
  config = kept;
}

void CJkqPoolStatus::NewGame(int seat) {
  // Reset wipes the turn and the seats, yet the breaker and the equipment are taken from their old
  // values.
  const JkqStatusBase before = *this;
  Reset();
  whoIsTurn = rules::ChooseBreaker(seat, before.whoIsTurn);
  firstCue = true;
  leftShots = 1;
  for (int i = 0; i < rules::kSeatCount; ++i) {
    seats[i].equipment = before.seats[i].equipment;
    seats[i].equipment.ClearItemFlags(rules::Equipment::kUsedThisShot);
  }
}

void CJkqPoolStatus::OnRestored(const CPoolBase& table) {
  outBall = openSolids = openStripes = 0;
  // Once the groups are assigned the open-table counts stay 0. Before that they are the balls gone
  // from each group: with groups of 7 and 4 solids left, openSolids is 3.
  if (whoIsSingle >= 0) return;
  openSolids = static_cast<std::uint8_t>(kGroupSize - rules::CountOnTable(table, kFirstSolid, rules::kLastSolid));
  openStripes = static_cast<std::uint8_t>(kGroupSize - rules::CountOnTable(table, kFirstStripe, rules::kLastStripe));
}

void CJkqPoolStatus::CalcSpecInfo() {
  const bool onBlack = IsSeat(whoIsTurn) && seats[whoIsTurn].IsOnBlack();
  const bool needed = (config.specHoleMode == JkqCallMode::OnBlack && onBlack) ||
                      (config.specHoleMode == JkqCallMode::OnceGrouped && !IsOpenTable());
  // A finished game never waits for a call, whatever the mode.
  specHole = needed && lastResult != JkqResult::GameOver ? kCallPending : kNoCallNeeded;
}

bool CJkqPoolStatus::IsTarget(int ball, int firstBall) const {
  if (!IsObjectBall(ball)) return false;
  if (!IsOpenTable())
    return IsSeat(whoIsTurn) && (ball == kEightBall ? seats[whoIsTurn].IsOnBlack() : IsOwnGroup(ball));
  if (ball == kEightBall) return false;
  // On an open table the first ball fixes the group: after 11, ball 12 is a target and ball 3 is
  // not. If firstBall is no object ball, either group will do.
  return !IsObjectBall(firstBall) || (ball <= kEightBall) == (firstBall <= kEightBall);
}

bool CJkqPoolStatus::IsPerfectHit(int seat) const {
  if (IsOpenTable() || !IsSeat(seat)) return false;
  const JkqSeatStatus& block = seats[seat];
  // whoIsSingle is the seat that has the solids; the other seat is measured by its stripes.
  const bool solids = seat == whoIsSingle;
  return (solids ? block.solidsDone : block.stripesDone) == 0 &&
         (solids ? block.solidsVisit : block.stripesVisit) >= kGroupSize - 1;
}

int CJkqPoolStatus::CalcRetR1(int seat) const {
  // A comboMax of 3 gives 20 and one of 5 gives 100. Widening before the subtraction makes smaller
  // counts negative, which Lookup turns into 0.
  return IsSeat(seat) ? Lookup({20, 60, 100, 150, 200, 250, 300}, std::int64_t{seats[seat].comboMax} - 3) : 0;
}

int CJkqPoolStatus::CalcRetR2(int seat) const {
  // Starts at a multiCount of 2 with 40; from 5 on it stays at 250.
  return IsSeat(seat) ? Lookup({40, 100, 150}, seats[seat].multiCount - 2, 250) : 0;
}

int CJkqPoolStatus::CalcRetR3(int seat) const {
  // Counts the opponent's fouls: one gives 20, four or more give 200.
  return IsSeat(seat) ? Lookup({20, 60, 100}, std::int64_t{seats[OtherSeat(seat)].foulCount} - 1, 200) : 0;
}

int CJkqPoolStatus::CalcRetR4(int seat) const {
  // The fewer the opponent's ballCount, the higher the bonus: with groups of 7, a count of 6 gives
  // 20 and 0 gives 250. An open table gives the lowest step, 20.
  const int index = IsOpenTable() ? 0 : kGroupSize - 1 - seats[OtherSeat(seat)].ballCount;
  return IsSeat(seat) ? Lookup({20, 40, 60, 100, 150, 200, 250}, index) : 0;
}

int CJkqPoolStatus::CalcRetR5(int seat) const { return IsPerfectHit(seat) ? 50 : 0; }

int CJkqPoolStatus::CalcRetR6(int seat, const SeatPair& pair) {
  if (!IsSeat(seat)) return 0;
  const int other = pair[OtherSeat(seat)];
  // With 3 for the seat and 4 for the other, 30 + 5 * 3 = 45. The other's first one adds nothing.
  return 10 * pair[seat] + (other > 1 ? 5 * (other - 1) : 0);
}

int CJkqPoolStatus::CalcRetByTable(int seat) const {
  return IsSeat(seat) ? Lookup({50, 80, 100, 150, 200}, seats[seat].equipment.deskIndex - 1) : 0;
}

int CJkqPoolStatus::GetMultipleWithScore(int seat, const SeatPair& pair) const {
  const std::array parts = {CalcRetR1(seat), CalcRetR2(seat), CalcRetR3(seat),
                            CalcRetR4(seat), CalcRetR5(seat), CalcRetR6(seat, pair)};
  int sum = kBasePercent;
  // Bit 0 of bonusMask enables CalcRetR1 and bit 5 CalcRetR6, so the order of `parts` is part of
  // the configuration's meaning. A mask of 5 adds R1 and R3.
  for (std::size_t bit = 0; bit < parts.size(); ++bit)
    if (config.bonusMask >> bit & 1) sum += parts[bit];
  return sum;
}

std::array<int, rules::kSeatCount> CJkqPoolStatus::GetWinnerScoreMultiple(int seat, const SeatPair& pair) const {
  const int sum = GetMultipleWithScore(seat, pair);
  // The loser's entry is the winner's negated, so the pair sums to 0.
  return seat == 0 ? std::array{sum, -sum} : std::array{-sum, sum};
}

int CJkqPoolStatus::GetMultipleWithExp(int seat) const {
  // Ignores bonusMask and leaves out CalcRetR6, but adds the bonus for the seat's desk.
  return kBasePercent + CalcRetR1(seat) + CalcRetR2(seat) + CalcRetR3(seat) + CalcRetR4(seat) + CalcRetR5(seat) +
         CalcRetByTable(seat);
}

}  // namespace MPLOGIC_JKQ
