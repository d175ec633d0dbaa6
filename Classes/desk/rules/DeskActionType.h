#pragma once

#include <cstdint>

// A feat of a shot that the table shows, and that a champion stage pays for.
enum class DeskActionType : std::uint8_t {
  Score = 0,  // points alone
  Combo = 1,  // successful shots in a row
  NumberRun = 2,
  LuckBall = 3,
  LuckHole = 4,
  MultiBall = 5,  // several balls in one shot
  DoubleLuck = 6,
  Clearance = 7,
  None = 255,
};
