/*
 * Plays the first tutorial by touches, where a failed step skips the later ones and its Result is
 * returned. PlayTutorial chains the rest: it opens the exercise, aims, shoots at half power and
 * taps the closing button.
 */
#include "tests/support/roads/Tutorial.h"

#include "tests/support/roads/Table.h"

namespace test::road {
namespace {

constexpr char kButton[] = "TeachButton";
constexpr char kLobbyFinger[] = "NAME_TEACH_HANDER";
constexpr int kLobbySettleFrames = 30;

// Taps at a fixed distance from the middle of the cloth. With the middle at (568, 320) and a
// picture without \"Snooker\" in its name, the tap lands at (958, 500).
Game::Result TapBall(Game& game) {
  const Game::Node cloth = game.Find("Cloth").value_or(Game::Node());
  const float x = cloth.x + cloth.width / 2, y = cloth.y + cloth.height / 2;
  // Every other layout has the ball in the direction of the second spot.
  const bool wideSnooker = x > 500 && cloth.picture.find("Snooker") != std::string::npos;
  return wideSnooker ? game.Tap(x + 447, y + 213) : game.Tap(x + 390, y + 180);
}

}  // namespace

Game::Result BeginTutorial(Game& game) {
  Game::Result result = game.Until(kLobbyFinger);
  const Game::Node finger = game.Find(kLobbyFinger).value_or(Game::Node());
  if (result) result = game.Wait(kLobbySettleFrames);
  // Nodes are measured from the bottom left, so this is the top left corner of the finger's box.
  if (result) result = game.Tap(finger.x, finger.y + finger.height);
  if (result) result = game.Tap(kButton);
  // PlayTutorial later taps a button of the same name, so this one must have gone first.
  return result ? game.UntilGone(kButton) : result;
}

Game::Result AimInTutorial(Game& game) {
  Game::Result result = TapBall(game);
  return result ? game.Until("TeachGame_Arrow.png") : result;
}

Game::Result ShootInTutorial(Game& game, float power) {
  Game::Result result = AimInTutorial(game);
  return result ? PullPower(game, power) : result;
}

Game::Result PlayTutorial(Game& game) {
  Game::Result result = BeginTutorial(game);
  if (result) result = ShootInTutorial(game, 0.5F);
  return result ? game.Tap(kButton) : result;
}

}  // namespace test::road
