// From an empty folder to the first game.
#include <gmock/gmock.h>

#include "tests/support/roads/Roads.h"
#include "tests/support/roads/Tutorial.h"

using namespace test;

namespace {

constexpr char kAward[] = "TeachGame_BigCoin.png";

class NewPlayer : public testing::Test {
 protected:
  GameSetup From(const std::string& country) {
    GameSetup setup = road::Against(servers_, {"--set", "device.country=" + country});
    setup.userFolder = folder_.Path();
    return setup;
  }

  void MissThenPot(Game& game, const std::string& table) {
    ASSERT_TRUE(road::LogInAsGuest(game));
    ASSERT_TRUE(road::BeginTutorial(game));
    EXPECT_THAT(game.Find("Cloth").value_or(Game::Node()).picture, testing::HasSubstr(table));
    ASSERT_TRUE(road::ShootInTutorial(game, 0.03F));
    ASSERT_TRUE(game.Until("So close! Aim and try again"));
    ASSERT_TRUE(road::ShootInTutorial(game, 0.5F));
    ASSERT_TRUE(game.Until(kAward));
    ASSERT_TRUE(game.Wait(40));
    game.Screenshot("award" + table);
  }

  bool HasAskedForASeat() { return std::ranges::count(servers_.Journal(), "room 9472") > 0; }

  StandIn servers_;
  TempFolder folder_;
};

TEST_F(NewPlayer, LearnsPoolAndIsTakenToTheFirstRoom) {
  Game game(From("us"));
  ASSERT_NO_FATAL_FAILURE(MissThenPot(game, "-2"));
  EXPECT_FALSE(HasAskedForASeat());
  ASSERT_TRUE(game.Tap("TeachButton"));
  for (int tries = 0; tries < 600 && !HasAskedForASeat(); ++tries) ASSERT_TRUE(game.Wait(2));
  EXPECT_TRUE(HasAskedForASeat());
  EXPECT_FALSE(game.Find("LobbyLayer"));
}

TEST_F(NewPlayer, LearnsSnookerInBritainAndIsNotTaughtAgain) {
  const auto expectOpenLobby = [](Game& game) {
    ASSERT_TRUE(game.Until("LobbyLayer"));
    ASSERT_TRUE(game.Tap("ModeCard_snook"));
    EXPECT_TRUE(game.Until("btncard"));
  };
  {
    Game game(From("gb"));
    ASSERT_NO_FATAL_FAILURE(MissThenPot(game, "Snooker"));
    ASSERT_TRUE(game.Tap("TeachButton"));
    expectOpenLobby(game);
    EXPECT_FALSE(HasAskedForASeat());
  }
  Game restarted(From("gb"));
  expectOpenLobby(restarted);
}

TEST_F(NewPlayer, GetsThroughOnATabletInChinese) {
  Game game(road::Against(servers_, {"--size", "1024x768", "--set", "device.class=1", "--set", "device.country=gb",
                                     "--set", "device.language=zh-CN"}));
  ASSERT_TRUE(road::LogInAsGuest(game));
  ASSERT_TRUE(road::PlayTutorial(game));
  EXPECT_TRUE(game.Until("LobbyLayer"));
}

}  // namespace
