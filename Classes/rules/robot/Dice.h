#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace HERO_ZONE {

// Where a robot's random numbers come from.
class Dice {
 public:
  // `source` gives numbers from 0 up to at least 32767.
  explicit Dice(std::function<long()> source) : source_(std::move(source)) {}

  // The C library's lrand48.
  static Dice System();
  // The process-wide state of mp_rand.
  static Dice Module();
  // A sequence of its own, shared only with its copies.
  static Dice Seeded(std::uint32_t seed);

  // 0 to bound - 1.
  int Below(int bound) const { return static_cast<int>(source_() % bound); }
  // `low` to `high`, both included.
  float Between(int low, int high) const { return static_cast<float>(low + Below(high - low + 1)); }

 private:
  std::function<long()> source_;
};

}  // namespace HERO_ZONE
