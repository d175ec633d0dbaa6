// Champion mode's screens in the real program, against the stand-in.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/roads/Roads.h"

namespace test {
namespace {

// Twelve stars, and so the first opponent's portrait.
constexpr char kVeteran[] = R"({"experience": 100, "coins": 50000, "championDocument":
    "{\"revision\": 9, \"chips\": 300, \"stars\": {\"31_1\": 3, \"31_2\": 3, \"31_3\": 3, \"31_4\": 3, \"31_5\": 0}}"})";

// googletest builds the fixture anew for each test, so chips and orders never carry over from one
// test to another.
class ChampionScreens : public testing::Test {
 protected:
  // Needs a game that is already logged in. The drag brings the champion card into reach. A failed
  // ASSERT here leaves only Enter, and the test goes on to its next step.
  void Enter(Game& game) {
    ASSERT_TRUE(game.Wait(70));
    ASSERT_TRUE(game.Drag(800, 300, 300, 300, 40));
    ASSERT_TRUE(game.Tap("ModeCard_champion"));
    ASSERT_TRUE(game.Until("Card_31"));
  }

  // The web's copy follows a little after each change.
  Game::Result UntilUploaded(Game& game, std::string_view part) {
    // The part is sought in the document's raw text, so quotes and colons must stand as the game
    // writes them, as in "chips":420.
    return road::Eventually(
        game, [&] { return servers_.Books(annie_.id)["championDocument"].asString().find(part) != std::string::npos; },
        fmt::format("the web's copy has {}", part));
  }

  StandIn servers_;
  StandIn::Account annie_ = servers_.CreateAccount("Annie", kVeteran);
};

TEST_F(ChampionScreens, APaidPackIsAddedToTheProgressFromTheWebAndSentBack) {
  Game game(road::Against(servers_));
  ASSERT_TRUE(road::LogIn(game, annie_));
  Enter(game);
  // Four stages with three stars each make the 12, and the account's 300 chips with the pack's 120
  // make the 420 below.
  ASSERT_TRUE(game.Until("12 / 18"));
  for (const char* target : {"OpenShop", "Pack_1_Buy"}) ASSERT_TRUE(game.Tap(target));
  EXPECT_TRUE(game.Until("420"));
  EXPECT_TRUE(UntilUploaded(game, "\"chips\":420"));
}

TEST_F(ChampionScreens, TheShopsCountFollowsThePaidChipsWithTheBar) {
  Game game(road::Against(servers_));
  ASSERT_TRUE(road::LogIn(game, annie_));
  Enter(game);
  for (const char* target : {"OpenShop", "Pack_1_Buy"}) ASSERT_TRUE(game.Tap(target));
  const auto shown = [&](const char* name) {
    // A missing label reads as "none", so a comparison fails with a message instead of reading
    // through an empty result.
    const auto label = game.Find(name);
    return label ? label->text : "none";
  };
  // The bar has the chips once the payment's answer is in.
  ASSERT_TRUE(road::Eventually(
      game, [&] { return shown("ChipCount") == "420"; }, "the bar has the paid chips", 1));
  EXPECT_TRUE(servers_.Books(annie_.id)["orders"][0]["paid"].asBool());
  // The bar was polled until it changed, but the shop's count is read just once, after this short
  // wait.
  ASSERT_TRUE(game.Wait(10));
  EXPECT_EQ(shown("ShopChips"), "420");
}

TEST_F(ChampionScreens, ProgressThatHasPartedIsThePlayersChoice) {
  const TempFolder device;
  GameSetup setup = road::Against(servers_);
  // Both launches share this folder, which is how the second one finds the first one's progress
  // and needs no login.
  setup.userFolder = device.Path();
  {
    // The inner block ends the first program before the web's copy is changed behind its back.
    Game game(setup);
    ASSERT_TRUE(road::LogIn(game, annie_));
    Enter(game);
    ASSERT_TRUE(game.Until("12 / 18"));
  }
  // The device has stars on 31_1 to 31_4 and the web now has one on 31_6 alone, so neither copy
  // contains the other and the player is asked.
  servers_.Books(annie_.id, R"({"championDocument": "{\"revision\": 2, \"stars\": {\"31_6\": 1}}"})");
  Game game(setup);
  ASSERT_TRUE(game.Until("This device"));
  ASSERT_TRUE(game.Wait(40));
  game.Screenshot("road-choice");
  ASSERT_TRUE(game.Tap("This device"));
  // Only the device's copy has chips, so finding 300 on the web shows that the device's progress
  // was the one sent.
  EXPECT_TRUE(UntilUploaded(game, "\"chips\":300"));
}

TEST_F(ChampionScreens, LackNothingInAnyLanguageOrSize) {
  // The first pair is spelled out because the list's type is deduced from it; the bare braces
  // after it then convert.
  for (const auto& [language, size] : {std::pair{"en", "1136x640"}, {"pt", "960x640"}, {"zh-CN", "1024x768"}}) {
    Game game(road::Against(servers_, {"--size", size, "--set", std::string("device.language=") + language}));
    const auto shoot = [&, language = language](const char* screen) {
      ASSERT_TRUE(game.Until(screen));
      ASSERT_TRUE(game.Wait(40));
      game.Screenshot(fmt::format("{}-{}", screen, language));
    };
    ASSERT_TRUE(road::LogIn(game, annie_));
    Enter(game);
    shoot("CpWorldLayer");
    ASSERT_TRUE(game.Tap("Card_31"));
    shoot("CpLvLayer");
    ASSERT_TRUE(game.Tap("Opponent"));
    shoot("CpCelebrity");
    for (const char* target : {"Close", "OpenShop"}) ASSERT_TRUE(game.Tap(target));
    shoot("Pack_6_Buy");
  }
}

}  // namespace
}  // namespace test
