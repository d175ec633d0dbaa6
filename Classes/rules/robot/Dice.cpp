#include "rules/robot/Dice.h"

#include <cstdlib>
#include <memory>

#include "framework/codec/MpRand.h"

namespace HERO_ZONE {

Dice Dice::System() { return Dice(lrand48); }

namespace {

// The generator that POSIX gives lrand48: x = (a x + c) mod 2^48, and the top 31 bits are drawn.
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask48 = (1ULL << 48) - 1;

std::uint64_t Join(const Dice::SystemState& state) {
  return state[0] | (std::uint64_t{state[1]} << 16) | (std::uint64_t{state[2]} << 32);
}

Dice::SystemState Split(std::uint64_t x) {
  return {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(x >> 16), static_cast<std::uint16_t>(x >> 32)};
}

}  // namespace

Dice Dice::SystemFrom(const SystemState& start) {
  auto state = std::make_shared<std::uint64_t>(Join(start));
  Dice dice([state] {
    *state = (kMultiplier * *state + kIncrement) & kMask48;
    return static_cast<long>(*state >> 17);
  });
  dice.own48_ = std::move(state);
  return dice;
}

Dice::SystemState Dice::End() const { return own48_ ? Split(*own48_) : GetSystemState(); }

// seed48 hands back the state that it replaces, so reading it means putting it back.
Dice::SystemState Dice::GetSystemState() {
  unsigned short probe[3] = {};
  const unsigned short* old = seed48(probe);
  const SystemState state{old[0], old[1], old[2]};
  SetSystemState(state);
  return state;
}

void Dice::SetSystemState(const SystemState& state) {
  unsigned short words[3] = {state[0], state[1], state[2]};
  seed48(words);
}

Dice Dice::Module() {
  return Dice([] { return MPINTERFACE::mp_rand(); });
}

Dice Dice::Seeded(std::uint32_t seed) {
  return Dice([state = std::make_shared<int>(static_cast<int>(seed))] { return MPINTERFACE::mp_rand(state.get()); });
}

}  // namespace HERO_ZONE
