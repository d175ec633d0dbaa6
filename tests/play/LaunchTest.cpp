/*
 * Starts the game, sends it to the background and back, and expects exit code 0 and a res folder
 * among the user's files.
 */
#include "tests/support/play/Game.h"

namespace {

TEST(Launch, TheGameShowsItsFirstSceneSurvivesTheBackgroundAndEndsCleanly) {
  test::Game game({.options = {"--set", "device.network=-1"}});
  EXPECT_TRUE(game.Sees("LoadRes"));
  ASSERT_TRUE(game.Play({"wait 30", "background", "wait 30", "foreground", "wait 30"}));
  game.Screenshot("launch");
  EXPECT_EQ(game.Quit(), 0) << game.Log();
  EXPECT_TRUE(std::filesystem::is_directory(game.UserFolder() / "res"));
}

}  // namespace
