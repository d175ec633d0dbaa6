// Playing at any table of the real program, by real touches.
#pragma once

#include "tests/support/play/Game.h"

namespace test::road {

// Shown while the player may shoot.
inline constexpr char kPowerBar[] = "Unique_Frame.png";

// Turns the cue towards the point that lies so far from the cue ball, which must be on the cloth.
[[nodiscard]] Game::Result AimBy(Game& game, float right, float up);
// Shoots with a power between 0 and 1.
[[nodiscard]] Game::Result PullPower(Game& game, float power);

}  // namespace test::road
