// The recharge window in the real program, against the stand-in: the lobby's "+" leads there, and only a paid pack
// raises the balance.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/roads/Roads.h"

namespace {

class RechargeRoads : public testing::TestWithParam<std::vector<std::string>> {
 protected:
  // From the lobby's plus, or from the store's.
  void Open(const std::vector<std::string>& options, std::string_view plus = "NAME_RECHARGE_COIN") {
    std::vector<std::string> all = GetParam();
    all.insert(all.end(), options.begin(), options.end());
    // A levelled cue, so that the store has nothing to teach.
    annie_ = servers_.CreateAccount(
        "Annie",
        R"({"experience": 100, "coins": 5000, "bag": {"403": {"count": 30}, "71": {"count": 1, "level": 1}}})");
    game_.emplace(test::road::Against(servers_, all));
    ASSERT_TRUE(test::road::LogIn(*game_, annie_));
    ASSERT_TRUE(game_->Wait(70));
    if (plus != "NAME_RECHARGE_COIN") {
      ASSERT_TRUE(game_->Tap("lb_shop"));
      ASSERT_TRUE(game_->Until(plus));
      ASSERT_TRUE(game_->Wait(70));
    }
    ASSERT_TRUE(game_->Tap(plus));
    ASSERT_TRUE(game_->Until("RechargeLayer_Buy_0"));
    ASSERT_TRUE(game_->Wait(60));
  }
  std::string Shot(std::string_view name) {
    const std::string shot =
        fmt::format("{}-{}-{}", name, GetParam()[1], GetParam()[3].substr(GetParam()[3].find('=') + 1));
    game_->Screenshot(shot);
    return shot;
  }

  test::StandIn servers_;
  test::StandIn::Account annie_;
  std::optional<test::Game> game_;
};

TEST_P(RechargeRoads, APaidPackRaisesTheBalanceInTheWindow) {
  Open({});
  EXPECT_TRUE(game_->Sees("5 000"));
  Shot("play-recharge");
  ASSERT_TRUE(game_->Tap("RechargeLayer_Buy_0"));
  // The balance may show while the order's waiting dialog still takes the touches; its end is told as a toast.
  ASSERT_TRUE(game_->Until("MODE_TAG_IOSRECHARGETIP"));
  ASSERT_TRUE(game_->Until("17 000"));
  ASSERT_TRUE(game_->Wait(60));
  Shot("play-recharge-paid");
  ASSERT_TRUE(game_->Tap("MoneyHeader_Back"));
  ASSERT_TRUE(game_->UntilGone("RechargeLayer_Buy_0"));
  // The lobby's counter has heard of it too.
  EXPECT_TRUE(game_->Sees("17 000"));
}

TEST_P(RechargeRoads, APaidPackShowsInTheStoreBeneath) {
  Open({}, "TAG_ADDCOINMENU");
  ASSERT_TRUE(game_->Tap("RechargeLayer_Buy_0"));
  // The balance may show while the order's waiting dialog still takes the touches; its end is told as a toast.
  ASSERT_TRUE(game_->Until("MODE_TAG_IOSRECHARGETIP"));
  ASSERT_TRUE(game_->Until("17 000"));
  ASSERT_TRUE(game_->Wait(60));
  ASSERT_TRUE(game_->Tap("MoneyHeader_Back"));
  ASSERT_TRUE(game_->UntilGone("RechargeLayer_Buy_0"));
  ASSERT_TRUE(game_->Wait(30));
  Shot("play-store-after-recharge");
  EXPECT_TRUE(game_->Sees("TAG_ADDCOINMENU"));
  EXPECT_TRUE(game_->Sees("17 000"));
}

TEST_P(RechargeRoads, ACancelledPackLeavesTheBalance) {
  Open({"--set", "device.billing=cancel"});
  ASSERT_TRUE(game_->Tap("RechargeLayer_Buy_0"));
  // The platform's answer is told as a toast.
  ASSERT_TRUE(game_->Until("MODE_TAG_IOSRECHARGETIP"));
  ASSERT_TRUE(game_->Wait(120));
  EXPECT_TRUE(game_->Sees("5 000"));
  EXPECT_FALSE(game_->Sees("17 000"));
}

INSTANTIATE_TEST_SUITE_P(Screens, RechargeRoads,
                         testing::Values(std::vector<std::string>{"--size", "1136x640", "--set", "device.language=en"},
                                         std::vector<std::string>{"--size", "960x640", "--set",
                                                                  "device.language=zh-CN"}));

}  // namespace
