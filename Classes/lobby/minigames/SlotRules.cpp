/*
 * Chooses what the reels show for a multiplier, and reads multipliers, count steps and shakes from
 * plain numbers. The multiplier is settled before PatternFor runs, so the random draws vary the
 * picture and not the payout. The special symbol appears in the patterns for 2, 5 and the top
 * multiplier, and is kept out of the losing ones.
 */
#include "lobby/minigames/SlotRules.h"

#include <cmath>

namespace slots {
namespace {

constexpr int kPlainSymbols = 6;  // Those that are not the special one.

int AnyPlain(const Random& random) { return static_cast<int>(random() % kPlainSymbols); }

// Draws until the symbol differs, so it needs a source whose numbers change; a constant one would
// never let it end.
int PlainOtherThan(int symbol, const Random& random) {
  int other = AnyPlain(random);
  while (other == symbol) other = AnyPlain(random);
  return other;
}

StopPattern LosingDraw(const Random& random) {
  const int left = AnyPlain(random);
  const int middle = AnyPlain(random);
  // The third symbol is forced to differ when the first two match, so a loss cannot show a triple.
  return {left, middle, left == middle ? PlainOtherThan(left, random) : AnyPlain(random)};
}

StopPattern NearMiss(const Random& random) {
  const int pair = AnyPlain(random);
  return {pair, pair, PlainOtherThan(pair, random)};
}

// One reel shows `odd` and the other two `rest`, or the other way round.
StopPattern OneReelApart(int odd, int rest, int place) {
  StopPattern pattern{rest, rest, rest};
  pattern[static_cast<std::size_t>(place)] = odd;
  return pattern;
}

std::optional<int> TripleOf(int multiplier) {
  switch (multiplier) {
    case 3:
      return 0;
    case 4:
      return 1;
    case 6:
      return 2;
    case 10:
      return 3;
    case 15:
      return 4;
    case 50:
      return 5;
    case kTopMultiplier:
      return kSpecialSymbol;
    default:
      return std::nullopt;
  }
}

}  // namespace

StopPattern PatternFor(int multiplier, const Random& random) {
  if (const auto symbol = TripleOf(multiplier)) return {*symbol, *symbol, *symbol};
  if (multiplier == 2) {
    const int place = static_cast<int>(random() % 3);
    StopPattern pattern{AnyPlain(random), AnyPlain(random), AnyPlain(random)};
    // Overwrites one of three plain symbols, so exactly one special is left, while two of a kind
    // beside it are allowed.
    pattern[static_cast<std::size_t>(place)] = kSpecialSymbol;
    return pattern;
  }
  if (multiplier == 5) {
    const int place = static_cast<int>(random() % 3);
    return OneReelApart(AnyPlain(random), kSpecialSymbol, place);
  }
  // Half of the losses show a pair on the left and middle reels. Multipliers without a pattern go
  // straight to the losing draw.
  if (multiplier == 0 && random() % 2 == 0) return NearMiss(random);
  return LosingDraw(random);
}

bool LooksLikeAWin(const StopPattern& pattern) {
  int specials = 0;
  for (const int symbol : pattern) specials += symbol == kSpecialSymbol ? 1 : 0;
  return specials > 0 || (pattern[0] == pattern[1] && pattern[1] == pattern[2]);
}

int MultiplierOf(int code, std::int64_t coinsWon, std::int64_t stake) {
  if (code != 0 || stake <= 0 || coinsWon <= 0) return 0;
  // The division drops the remainder: 30000 won on 5000 gives 6, while 7000 gives 1, which has no
  // pattern and shows as a loss.
  return static_cast<int>(coinsWon / stake);
}

std::int64_t NextCount(std::int64_t shown, std::int64_t target) {
  return std::min(shown + std::max<std::int64_t>(target / 40, 1), target);
}

bool ShakeGate::Pulls(double seconds, float x, float y) {
  // The first reading starts the rest period, so the handle cannot be pulled in the first second.
  if (!last_) last_ = seconds;
  if (seconds - *last_ > kRest) armed_ = true;
  if (!armed_ || (std::fabs(x) <= kStrongest && std::fabs(y) <= kStrongest)) return false;
  last_ = seconds;
  armed_ = false;
  return true;
}

}  // namespace slots
