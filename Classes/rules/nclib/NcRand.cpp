/*
 * Advances a 32-bit state, the caller's or one shared by calls that pass null, and draws bits 16
 * to 30 of the new state.
 */
#include "rules/nclib/NcRand.h"

namespace NCLIB {
namespace {

constexpr std::uint32_t kMultiplier = 214013;
constexpr std::uint32_t kIncrement = 2531011;

std::int32_t& StateOrShared(std::int32_t* state) {
  static std::int32_t shared = 1;
  return state ? *state : shared;
}

}  // namespace

void NcSrand(std::uint32_t seed, std::int32_t* state) { StateOrShared(state) = static_cast<std::int32_t>(seed); }

int NcRand(std::int32_t* state) {
  // Unsigned arithmetic, so overflow wraps. State 1 becomes 2745024, which yields 41.
  const std::uint32_t next = static_cast<std::uint32_t>(StateOrShared(state)) * kMultiplier + kIncrement;
  NcSrand(next, state);
  return static_cast<int>((next >> 16) & 0x7FFF);
}

}  // namespace NCLIB
