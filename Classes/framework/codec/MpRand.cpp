/*
 * Draws numbers from a linear congruential generator whose 32-bit state wraps.
 */
#include "framework/codec/MpRand.h"

#include <atomic>
#include <cstdint>

namespace MPINTERFACE {
namespace {

constinit std::atomic<std::uint32_t> sharedState{1};

constexpr std::uint32_t Advance(std::uint32_t state) { return state * 214013U + 2531011U; }

std::uint32_t AdvanceShared() {
  std::uint32_t state = sharedState.load();
  // A failed exchange reloads `state`, so the step is retried from the newest value and no two
  // threads take the same step.
  while (!sharedState.compare_exchange_weak(state, Advance(state))) {
  }
  return Advance(state);
}

}  // namespace

void mp_srand(unsigned seed, int* state) {
  if (state) {
    *state = static_cast<int>(seed);
  } else {
    sharedState = seed;
  }
}

int mp_rand(int* state) {
  const std::uint32_t next = state ? Advance(static_cast<std::uint32_t>(*state)) : AdvanceShared();
  if (state) *state = static_cast<int>(next);
  // Returns bits 16 to 30: state 1 advances to 2745024, which gives 41.
  return static_cast<int>(next >> 16) & kMpRandMax;
}

}  // namespace MPINTERFACE
