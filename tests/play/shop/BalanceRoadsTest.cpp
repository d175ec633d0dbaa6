// The player's coins on every window that shows them, in the real program against the stand-in: after a change made
// on one window, each of the others has the servers' figure within a few frames of being looked at.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ctime>

#include "framework/base/LevelTable.h"
#include "tests/support/roads/Roads.h"
#include "tests/support/roads/Table.h"

namespace {

struct Screen {
  const char* size;
  const char* language;
};

void Must(const test::Game::Result& result) {
  if (!result) throw std::runtime_error(result.message());
}

class BalanceRoads : public testing::TestWithParam<Screen> {
 protected:
  void Start(std::string_view preset, std::vector<std::string> options = {}) {
    annie_ = servers_.CreateAccount("Annie", preset);
    options.insert(options.end(),
                   {"--size", GetParam().size, "--set", fmt::format("device.language={}", GetParam().language)});
    game_.emplace(test::road::Against(servers_, options));
    Must(test::road::LogIn(*game_, annie_));
  }
  std::string Shot(std::string_view name) const {
    return fmt::format("{}-{}-{}", name, GetParam().size, GetParam().language);
  }
  // The servers' figure, with its digit groups.
  std::string Booked() {
    const std::int64_t coins = servers_.Books(annie_.id)["coins"].asInt64();
    return coins >= 1000 ? fmt::format("{} {:03}", coins / 1000, coins % 1000) : std::to_string(coins);
  }
  // Within ten frames of the target's coming, the screen shows the booked figure.
  void ExpectBookedOn(std::string_view target) {
    Must(game_->Until(target));
    Must(game_->Wait(10));
    EXPECT_TRUE(game_->Sees(Booked())) << target;
  }
  // The lobby, the own card over it, and the store. The player has a levelled cue, or the store would open in its
  // upgrade lesson, which holds the way back until a cue is upgraded.
  void ExpectBookedAround() {
    ExpectBookedOn("NAME_RECHARGE_COIN");
    Must(game_->Wait(60));
    Must(game_->Tap("lb_head"));
    ExpectBookedOn("UserInfo_Close");
    game_->Screenshot(Shot("balance-card"));
    Must(game_->Tap("UserInfo_Close"));
    Must(game_->UntilGone("UserInfo_Close"));
    Must(game_->Wait(30));
    Must(game_->Tap("lb_shop"));
    ExpectBookedOn("TAG_ADDCOINMENU");
    game_->Screenshot(Shot("balance-store"));
    // The store's way back leaves the lobby as it was.
    Must(game_->Tap("Common_Bt_Back_Normal.png"));
    Must(game_->UntilGone("TAG_ADDCOINMENU"));
    ExpectBookedOn("NAME_RECHARGE_COIN");
  }

  test::StandIn servers_;
  test::StandIn::Account annie_;
  std::optional<test::Game> game_;
};

TEST_P(BalanceRoads, ASaleInTheBagReachesTheLobbyTheCardAndTheStore) {
  Start(R"({"experience": 100, "coins": 89550, "bag": {"702": {"count": 5}, "71": {"count": 1, "level": 1}}})",
        {"--set", "dev.window=bag"});
  Must(game_->Until("PackageLayer_Grid"));
  Must(game_->Wait(60));
  const auto slot = game_->Find("x5");
  ASSERT_TRUE(slot);
  Must(game_->Tap(slot->x - 40, slot->y + 40));
  Must(game_->Wait(30));
  Must(game_->Tap("PackageLayer_Sell"));
  Must(game_->Until("SalePropLayer_Count"));
  Must(game_->Wait(40));
  Must(game_->Tap("BTN_TAG_OK"));
  Must(game_->UntilGone("SalePropLayer_Count"));
  // The answer has come when the servers' books have the sale.
  Must(test::road::Eventually(
      *game_, [this] { return servers_.Books(annie_.id)["coins"].asInt64() != 89550; }, "the sale is booked"));
  ExpectBookedOn("RechargeLayer_Coins");
  Must(game_->Wait(60));
  Must(game_->Tap("MoneyHeader_Back"));
  Must(game_->UntilGone("PackageLayer_Grid"));
  ExpectBookedAround();
}

TEST_P(BalanceRoads, LastWeeksPrizeIsToldOfAndCountedAtOnce) {
  // A week on, the player's coins of the week before rank first in the band of level 40.
  constexpr std::int64_t kWeek = 7 * 86400;
  const std::int64_t week = (std::time(nullptr) + 3 * 86400) / kWeek;
  servers_.Set(fmt::format(R"({{"timeShift": {}}})", kWeek));
  Start(fmt::format(R"({{"experience": {}, "coins": 50000, "coinsWonByWeek": {{"{}": 500}},
                              "bag": {{"71": {{"count": 1, "level": 1}}}}}})",
                    MPLOGIC_JKQ::GetExpByLevel(39) + 1, week));
  Must(game_->Until("MODE_TAG_WEEKLYRESULT"));
  Must(game_->Wait(40));
  game_->Screenshot(Shot("weekly-prize"));
  EXPECT_THAT(game_->CrampedCaptions(), testing::IsEmpty());
  EXPECT_TRUE(game_->Sees("#1"));
  EXPECT_NE(servers_.Books(annie_.id)["coins"].asInt64(), 50000);
  EXPECT_TRUE(game_->Sees(Booked()));
  Must(game_->Tap("BTN_TAG_CLOSE"));
  Must(game_->UntilGone("MODE_TAG_WEEKLYRESULT"));
  ExpectBookedAround();
}

TEST_P(BalanceRoads, ACueBoughtOnTheResultIsPaidOnTheResultAndTheLobby) {
  for (const char* control :
       {"seed 1", "robot-wait 0", "robot-skill 1000", "clock 3000", "breaker 0", "layout 0 10 8  8 26 12  9 -20 0"}) {
    servers_.Control(control);
  }
  Start(R"({"experience": 195, "coins": 50000, "bag": {"71": {"count": 1, "level": 1, "durability": 50}}})");
  Must(game_->Wait(70));
  Must(game_->Tap("ModeCard_1v1"));
  Must(game_->Wait(40));
  Must(game_->Tap("btncard"));
  Must(game_->UntilAlongside("BallDeskLayer_TimeBg.png", {}));
  Must(game_->UntilGone("ModalLayer_Tag_NetVsLayer"));
  Must(game_->UntilAlongside(test::road::kPowerBar, {}));
  Must(game_->Wait(40));
  Must(test::road::AimBy(*game_, 200, 42));
  Must(test::road::PullPower(*game_, 0.3F));
  Must(game_->UntilAlongside("MODE_TAG_UPGRADELAYER", {}));
  Must(game_->Wait(60));
  Must(game_->Tap("BTN_TAG_OK"));
  Must(game_->Until("MODE_TAG_UNLOCKCUELAYER"));
  Must(game_->Wait(60));
  game_->Screenshot(Shot("unlocked-over-result"));
  const std::int64_t won = servers_.Books(annie_.id)["coins"].asInt64();
  Must(game_->Tap("UnlockCueButton_45"));
  Must(test::road::Eventually(
      *game_, [this] { return servers_.Books(annie_.id)["bag"]["45"]["count"].asInt() != 0; }, "the cue is booked"));
  ASSERT_EQ(servers_.Books(annie_.id)["bag"]["45"]["count"].asInt(), 1);
  ASSERT_LT(servers_.Books(annie_.id)["coins"].asInt64(), won);
  Must(game_->UntilGone("MODEAL_TAG_LOAD_BUYPROP"));
  Must(game_->Tap("TAG_BT_CLOSE"));
  Must(game_->UntilGone("MODE_TAG_UNLOCKCUELAYER"));
  ExpectBookedOn("MODE_TAG_NETBALANCE");
  game_->Screenshot(Shot("balance-result"));
  Must(game_->Tap("Balance_Button_Back"));
  Must(game_->Until("LobbyLayer"));
  ExpectBookedOn("NAME_RECHARGE_COIN");
  // After a win the lobby asks once for a rating: "later", its lowest answer.
  Must(game_->Until("MODEAL_TAG_EVALUATIONFRAME"));
  Must(game_->Wait(30));
  const auto rating = game_->Find("MODEAL_TAG_EVALUATIONFRAME");
  ASSERT_TRUE(rating);
  Must(game_->Tap(rating->x + rating->width / 2, rating->y + rating->height / 2 - 97));
  Must(game_->UntilGone("MODEAL_TAG_EVALUATIONFRAME"));
  ExpectBookedAround();
}

INSTANTIATE_TEST_SUITE_P(Screens, BalanceRoads, testing::Values(Screen{"1136x640", "en"}, Screen{"960x640", "zh-CN"}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::string(info.param.size).substr(0, 3) + "_" +
                                  std::string(info.param.language).substr(0, 2);
                         });

}  // namespace
