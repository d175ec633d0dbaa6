/*
 * Moves coins between the player's purse and the stake of a guess, and draws the game's chance
 * values. Open sets the first stake, Cut and Raise shift it by the base, and once a reveal has set
 * the reference, Restore makes that the next stake.
 */
#include "lobby/minigames/ClawRules.h"

#include <algorithm>

namespace claw {

Purse Purse::Open(std::int64_t playerCoins, int multiplier, std::int64_t base) {
  Purse purse{.coins = playerCoins, .stake = std::min(base * multiplier, kLargestStake), .base = base};
  purse.reference = purse.stake;
  if (purse.coins < purse.stake) {
    purse.stake = purse.coins;
    purse.coins = 0;
  } else {
    purse.coins -= purse.stake;
  }
  return purse;
}

void Purse::Cut() {
  const std::int64_t back = std::min(stake, base);
  if (back <= 0) return;
  stake -= back;
  coins += back;
  if (raises > 0) --raises;
}

void Purse::Raise() {
  const auto put = [this](std::int64_t amount) {
    amount = std::min(amount, kLargestStake - stake);
    stake += amount;
    coins -= amount;
  };
  if (stake >= kLargestStake) return;
  if (coins < base) {
    put(coins);
    ++raises;
  } else if (stake < reference) {
    // Putting back what was cut is not counted: with base 100 and reference 1000, going from 900
    // to 1000 leaves raises alone, and the step to 1100 counts.
    put(base);
  } else if (raises < kMostRaises) {
    put(base);
    ++raises;
  }
}

void Purse::Restore() {
  stake = std::min(reference, kLargestStake);
  coins += reference - stake;
  raises = 0;
}

int BallFor(int guess, const Random& random) {
  if (guess == kSolid) return 1 + static_cast<int>(random() % 7);
  if (guess == kStriped) return 9 + static_cast<int>(random() % 7);
  const int ball = static_cast<int>(random() % 16);
  return ball == 0 || ball == 8 ? ball + 1 : ball;
}

// Draws of 0, 1 and 2 all give 2, so 2 comes up about three times in five.
int MinimumChecks(const Random& random) { return std::max(static_cast<int>(random() % 5), 2); }

std::int64_t NextCount(std::int64_t shown, std::int64_t reference, std::int64_t stake) {
  // The step is at least 1, so that a reference below 100 still gets there.
  if (reference > 0) return std::min(shown + std::max<std::int64_t>(reference / 100, 1), reference);
  return std::max<std::int64_t>(shown - std::max<std::int64_t>(stake / 40, 1), 0);
}

}  // namespace claw
