#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace HERO_ZONE {

// Where a robot's random numbers come from.
class Dice {
 public:
  // `source` gives numbers from 0 up to at least 32767.
  explicit Dice(std::function<long()> source) : source_(std::move(source)) {}

  // The 48-bit state of lrand48, as seed48 takes it.
  using SystemState = std::array<std::uint16_t, 3>;

  // The C library's lrand48.
  static Dice System();
  // lrand48's sequence from `start`, on a state of its own that its copies share and `end` reads.
  static Dice SystemFrom(const SystemState& start);
  static SystemState GetSystemState();
  static void SetSystemState(const SystemState& state);
  // Where a sequence of SystemFrom has got to.
  SystemState End() const;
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
  std::shared_ptr<std::uint64_t> own48_;
};

}  // namespace HERO_ZONE
