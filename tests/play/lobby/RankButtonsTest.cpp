// The lobby bar's ranking and gift buttons in the real program, by real touches.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ctime>

#include "tests/support/roads/Roads.h"

namespace {

// The parameter is the game's whole option list. Shot reads the size at index 1 and the language
// at index 3, so every list must keep this order.
class RankButtons : public testing::TestWithParam<std::vector<std::string>> {
 protected:
  void Open() {
    // Weeks are counted from Monday. The epoch fell on a Thursday, hence the three days: Sunday,
    // day 3, gives 6 / 7 = 0, and Monday, day 4, gives 7 / 7 = 1.
    const std::int64_t week = (std::time(nullptr) + 3 * 86400) / (7 * 86400);
    // Three rivals with 1000 coins each this week stand ahead of Annie's 500, which puts her at
    // "#4".
    servers_.Control("ranked 3 1 1000 0");
    annie_ = servers_.CreateAccount(
        "Annie", fmt::format(R"({{"experience": 100, "coins": 5000, "coinsWonByWeek": {{"{}": 500}}}})", week));
    game_.emplace(test::road::Against(servers_, GetParam()));
    ASSERT_TRUE(test::road::LogIn(*game_, annie_));
    ASSERT_TRUE(game_->Wait(70));
  }
  void Shot(std::string_view name) {
    // Keeps what follows the equals sign: "device.language=zh-CN" ends the name as
    // "play-ranks-960x640-zh-CN".
    game_->Screenshot(fmt::format("{}-{}-{}", name, GetParam()[1], GetParam()[3].substr(GetParam()[3].find('=') + 1)));
  }

  test::StandIn servers_;
  test::StandIn::Account annie_;
  std::optional<test::Game> game_;
};

TEST_P(RankButtons, TheRankButtonOpensThisWeeksListAndBackLeadsHome) {
  Open();
  ASSERT_TRUE(game_->Tap("lb_rank"));
  ASSERT_TRUE(game_->Until("RankList_Back"));
  ASSERT_TRUE(game_->Until("#4"));
  ASSERT_TRUE(game_->Wait(60));
  EXPECT_TRUE(game_->Sees("Annie"));
  Shot("play-ranks");
  ASSERT_TRUE(game_->Tap("RankList_Back"));
  ASSERT_TRUE(game_->UntilGone("RankList_Back"));
  EXPECT_TRUE(game_->Sees("lb_rank"));
}

TEST_P(RankButtons, WithoutASocialLoginTheGiftButtonTellsWhy) {
  Open();
  ASSERT_TRUE(game_->Tap("lb_active"));
  ASSERT_TRUE(game_->Until("FaceBookNotAvailable"));
  ASSERT_TRUE(game_->Wait(60));
  // Checked once the notice has come and settled, so the gift window is not missed merely for
  // being late.
  EXPECT_FALSE(game_->Sees("SENDGIFTS"));
  Shot("play-gifts-notice");
}

INSTANTIATE_TEST_SUITE_P(Screens, RankButtons,
                         testing::Values(std::vector<std::string>{"--size", "1136x640", "--set", "device.language=en"},
                                         std::vector<std::string>{"--size", "960x640", "--set",
                                                                  "device.language=zh-CN"}));

}  // namespace
