#pragma once

#include <cstdint>

#include "framework/codec/MpRand.h"

namespace rules {

inline constexpr int kSeatCount = 2;
inline constexpr std::int8_t kNoSeat = -1;

constexpr bool IsSeat(int seat) { return seat == 0 || seat == 1; }
constexpr std::int8_t OtherSeat(int seat) { return seat == 0 ? 1 : 0; }

// Tosses the process-wide generator's coin.
inline std::int8_t DrawSeat() { return static_cast<std::int8_t>(MPINTERFACE::mp_rand() % kSeatCount); }

// Who opens a new game: the seat that was `asked` for, else the one on turn, else chance.
inline std::int8_t ChooseBreaker(int asked, std::int8_t onTurn) {
  if (IsSeat(asked)) return static_cast<std::int8_t>(asked);
  return IsSeat(onTurn) ? onTurn : DrawSeat();
}

}  // namespace rules
