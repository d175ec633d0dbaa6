#include "tests/support/roads/Table.h"

namespace test::road {

Game::Result AimBy(Game& game, float right, float up) {
  constexpr char kCueTip[] = "CueArm";
  const auto ball = game.Find(kCueTip);
  return ball ? game.Tap(ball->x + right, ball->y + up) : game.Sees(kCueTip);
}

Game::Result PullPower(Game& game, float power) {
  // Where a finger gives no power, from the frame's foot, and the way to full power.
  constexpr float kRestHeight = 280, kTravel = 326;
  const auto bar = game.Find(kPowerBar);
  if (!bar) return game.Sees(kPowerBar);
  const float x = bar->x + bar->width / 2, y = bar->y + kRestHeight;
  return game.Drag(x, y, x, y - kTravel * power);
}

}  // namespace test::road
