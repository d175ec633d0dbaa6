// The road of a new player through the first tutorial, on either table and in any layout.
#pragma once

#include "tests/support/play/Game.h"

namespace test::road {

// From the lobby that holds a new player, to the exercise.
[[nodiscard]] Game::Result BeginTutorial(Game& game);
// Aims at the ball, which starts the power bar's demonstration.
[[nodiscard]] Game::Result AimInTutorial(Game& game);
// Aims at the ball and shoots. Half power pots it, and 0.03 falls short.
[[nodiscard]] Game::Result ShootInTutorial(Game& game, float power);
// All of it, including the award's button. A pool player then enters the first room, and a snooker player the lobby.
[[nodiscard]] Game::Result PlayTutorial(Game& game);

}  // namespace test::road
