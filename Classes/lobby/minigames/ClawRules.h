// The claw game's decisions, apart from its nodes.
#pragma once

#include <climits>
#include <cstdint>

#include "lobby/minigames/SlotRules.h"

namespace claw {

using slots::Random;

enum Guess : std::int32_t { kNoGuess = -1, kSolid = 0, kStriped = 1 };

inline constexpr int kMostRaises = 10;
// The most that one guess may stake: the server is told the stake in 32 bits. What a payout brings beyond it goes
// back to the coins.
inline constexpr std::int64_t kLargestStake = INT32_MAX;

// The coins on the table: those not in play, the stake, and what the next guess starts from.
struct Purse {
  std::int64_t coins = 0;
  std::int64_t stake = 0;
  std::int64_t base = 0;       // The step of a raise or a cut.
  std::int64_t reference = 0;  // The stake at opening, then the payout of the last reveal.
  std::int32_t raises = 0;     // Beyond the reference.

  // The stake is base × multiplier, or all the coins when they are fewer.
  static Purse Open(std::int64_t playerCoins, int multiplier, std::int64_t base);

  void Cut();
  void Raise();
  bool CanCut() const { return stake > 0; }
  bool CanRaise() const { return coins > 0 && raises < kMostRaises && stake < kLargestStake; }
  // The payout: twice the stake, or nothing.
  void Reveal(bool won) { reference = won ? 2 * stake : 0; }
  // A guess that came to nothing is played again with the same stake.
  void KeepStake() { reference = stake; }
  // Back to idle: the payout is the next stake.
  void Restore();
};

// The number on a drawn ball: a solid, a striped, or for the pile any ball but the eight (1 and 9 twice as often).
int BallFor(int guess, const Random& random);
// How many checks of the swinging claw must pass before a result shows: 2, 3 or 4.
int MinimumChecks(const Random& random);
// One step of the stake counter towards the payout: up by a hundredth of it, or down by a fortieth of the stake.
std::int64_t NextCount(std::int64_t shown, std::int64_t reference, std::int64_t stake);

}  // namespace claw
