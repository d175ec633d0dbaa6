// The slot machine's decisions, apart from its nodes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace slots {

// A non-negative random number, fresh at each call: lrand48 in the game.
using Random = std::function<long()>;

inline constexpr int kSymbols = 7;
inline constexpr int kSpecialSymbol = 6;
inline constexpr int kTopMultiplier = 100;

// The symbols that the left, middle and right reels stop on.
using StopPattern = std::array<int, 3>;

// A pattern that shows the multiplier; a multiplier of no pattern, 0 included, shows a loss.
StopPattern PatternFor(int multiplier, const Random& random);
// Whether these symbols would be read as a win.
bool LooksLikeAWin(const StopPattern& pattern);

// What a result message means: the coins won, divided by the stake. A refusal pays nothing.
int MultiplierOf(int code, std::int64_t coinsWon, std::int64_t stake);

// One step of the reward display towards `target`, about a fortieth of it.
std::int64_t NextCount(std::int64_t shown, std::int64_t target);

// Whether a reading of the accelerometer pulls the handle. Once it has, the next second does not.
class ShakeGate {
 public:
  static constexpr float kStrongest = 1.75f;  // In units of gravity, on either axis of the screen.
  static constexpr double kRest = 1.0;        // Seconds.

  bool Pulls(double seconds, float x, float y);

 private:
  std::optional<double> last_;
  bool armed_ = false;
};

}  // namespace slots
