// The back key closes the window in front, and only that one; with no window open, the lobby and the table keep theirs.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ctime>

#include "framework/base/LevelTable.h"
#include "tests/support/roads/Roads.h"
#include "tests/support/roads/Table.h"

namespace {

namespace road = test::road;

struct Device {
  std::string size, language;
};

// The black over a pocket, and the balls of the other group out of the way: one shot wins.
constexpr char kPoolEnding[] = "layout 0 10 8  8 26 12  9 -20 0";

class BackKey : public testing::TestWithParam<Device> {
 protected:
  BackKey() {
    for (const char* control : {"seed 1", "robot-wait 0", "robot-skill 1000", "clock 3000", "breaker 0"})
      servers_.Control(control);
  }

  void Start(const test::StandIn::Account& account) {
    game_.emplace(road::Against(
        servers_, {"--size", GetParam().size, "--set", fmt::format("device.language={}", GetParam().language)}));
    ASSERT_TRUE(road::LogIn(*game_, account));
    ASSERT_TRUE(game_->Wait(70));
  }

  // Looks at the window in front before the key: a picture of it, and no caption beyond its button.
  void Look(std::string_view name) {
    game_->Screenshot(fmt::format("back-key-{}-{}-{}", name, GetParam().size, GetParam().language));
    EXPECT_THAT(game_->CrampedCaptions(), testing::IsEmpty()) << name;
  }

  // Presses back and waits for the window to close; the lobby's and the table's own answers must not come.
  void BackCloses(std::string_view partOfWindow, std::string_view stays = {}) {
    ASSERT_TRUE(game_->Do("key back"));
    ASSERT_TRUE(game_->UntilGone(partOfWindow));
    ASSERT_TRUE(game_->Wait(40));
    EXPECT_FALSE(game_->Find("MODEAL_TAG_GAMEEXICT")) << partOfWindow << " let the lobby ask about leaving";
    EXPECT_FALSE(game_->Find("Modal_Tag_GameFunc")) << partOfWindow << " let the table open its menu";
    if (!stays.empty()) {
      EXPECT_TRUE(game_->Sees(stays)) << partOfWindow << " took " << stays << " with it";
    }
  }

  // Opens a window, and closes it by the key once it stands still.
  void Close(std::string_view button, std::string_view partOfWindow, std::string_view stays = {},
             std::string_view look = {}) {
    ASSERT_NO_FATAL_FAILURE(Open(button, partOfWindow));
    if (!look.empty()) Look(look);
    ASSERT_NO_FATAL_FAILURE(BackCloses(partOfWindow, stays));
  }

  void Open(std::string_view button, std::string_view partOfWindow) {
    ASSERT_TRUE(game_->Tap(button));
    ASSERT_TRUE(game_->Until(partOfWindow));
    ASSERT_TRUE(game_->Wait(60));
  }

  void OpenSettings() { ASSERT_NO_FATAL_FAILURE(Open("lb_set", "KEY_SET_LANGUAGE")); }

  // With nothing in front the lobby asks about leaving, and the question hears the key as the lobby's.
  void ExpectTheLobbyAsks() {
    ASSERT_TRUE(game_->Do("key back"));
    ASSERT_TRUE(game_->Until("MODEAL_TAG_GAMEEXICT"));
    ASSERT_TRUE(game_->Tap("Common_Bt_Yellow1_Normal.png"));
    ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_GAMEEXICT"));
    ASSERT_TRUE(game_->Wait(60));
  }

  void PotTheBlack() {
    ASSERT_TRUE(game_->UntilAlongside(road::kPowerBar, {}));
    ASSERT_TRUE(game_->Wait(40));
    ASSERT_TRUE(road::AimBy(*game_, 200, 42));
    ASSERT_TRUE(road::PullPower(*game_, 0.3F));
  }

  test::StandIn servers_;
  // Three wins take this player no level higher, so that no reward comes between the result and the lobby.
  const test::StandIn::Account annie_ = servers_.CreateAccount(
      "Annie",
      R"({"experience": 1100, "coins": 50000, "bag": {"403": {"count": 30}, "71": {"count": 1, "level": 1, "durability": 50}}})");
  std::optional<test::Game> game_;
};

TEST_P(BackKey, InTheLobbyClosesTheFrontWindowAloneAndOtherwiseAsksAboutLeaving) {
  ASSERT_NO_FATAL_FAILURE(Start(annie_));

  OpenSettings();
  ASSERT_NO_FATAL_FAILURE(Close("KEY_SET_NEWGUIDE", "Cell0"));

  OpenSettings();
  ASSERT_TRUE(game_->Drag(400, 150, 400, 480));
  ASSERT_NO_FATAL_FAILURE(Close("KEY_SET_ABOUT", "Modal_AboutLayer", "Modal_FNC_Layer"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("Modal_FNC_Layer"));

  ASSERT_NO_FATAL_FAILURE(Close("NAME_RECHARGE_COIN", "RechargeLayer_Buy_0"));

  ASSERT_NO_FATAL_FAILURE(Open("lb_shop", "GameStoreList"));
  ASSERT_NO_FATAL_FAILURE(Close("TAG_ADDCOINMENU", "RechargeLayer_Buy_0", "GameStoreList"));
  ASSERT_NO_FATAL_FAILURE(Open("GameStoreTab_5", "StoreTablePicture_251"));
  ASSERT_NO_FATAL_FAILURE(Close("StoreTablePicture_251", "MODEAL_TAG_PRIVEWTABLE", "GameStoreList", "table-preview"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("GameStoreList"));

  ASSERT_NO_FATAL_FAILURE(Close("lb_head", "UserInfo_Close"));
  ASSERT_NO_FATAL_FAILURE(Close("lb_rank", "RankList_Back"));
  for (const char* card : {"ModeCard_sgame", "ModeCard_friend"}) {
    for (int swipe = 0; swipe < 5 && !game_->Find(card); ++swipe) {
      ASSERT_TRUE(game_->Drag(std::stof(GetParam().size) - 136, 330, 200, 330));
      ASSERT_TRUE(game_->Wait(60));
    }
  }
  ASSERT_NO_FATAL_FAILURE(Close("ModeCard_friend", "Attention_Back"));

  ASSERT_NO_FATAL_FAILURE(ExpectTheLobbyAsks());
  ASSERT_NO_FATAL_FAILURE(Close("ModeCard_sgame", "Slots_Handle"));
}

// The table's windows, the result's share card, and after the win the lobby's question about a rating.
TEST_P(BackKey, AtTheTableClosesTheFrontWindowAloneAndOtherwiseOpensTheMenu) {
  servers_.Control(kPoolEnding);
  ASSERT_NO_FATAL_FAILURE(Start(annie_));
  ASSERT_TRUE(game_->Tap("ModeCard_1v1"));
  ASSERT_TRUE(game_->Wait(40));
  ASSERT_TRUE(game_->Tap("btncard"));
  ASSERT_TRUE(game_->UntilAlongside("BallDeskLayer_TimeBg.png", {}));
  ASSERT_TRUE(game_->UntilGone("ModalLayer_Tag_NetVsLayer"));
  ASSERT_TRUE(game_->UntilAlongside(road::kPowerBar, {}));
  ASSERT_TRUE(game_->Wait(60));
  ASSERT_NO_FATAL_FAILURE(Close("DeskGame_Cue_NormalNew.png", "GameStoreList"));
  ASSERT_NO_FATAL_FAILURE(Close("SpinButton", "HitSetLayer", {}, "spin-picker"));
  ASSERT_NO_FATAL_FAILURE(Close("DeskGame_Talk_NormalNew.png", "_NetChatLayer_", {}, "chat"));

  ASSERT_TRUE(game_->Do("key back"));
  ASSERT_TRUE(game_->Until("Modal_Tag_GameFunc"));
  ASSERT_TRUE(game_->Wait(60));
  ASSERT_TRUE(game_->Tap("Bt_Exit"));
  ASSERT_TRUE(game_->Until("MODEAL_TAG_MSG_ROBOTQUIT"));
  ASSERT_TRUE(game_->Wait(60));
  Look("quit-question");
  ASSERT_NO_FATAL_FAILURE(BackCloses("MODEAL_TAG_MSG_ROBOTQUIT", "NetGameDesk"));

  ASSERT_TRUE(game_->Do("key back"));
  ASSERT_TRUE(game_->Until("Modal_Tag_GameFunc"));
  ASSERT_TRUE(game_->Wait(60));
  ASSERT_TRUE(game_->Do("key back"));
  ASSERT_TRUE(game_->UntilGone("Modal_Tag_GameFunc"));
  ASSERT_TRUE(game_->Wait(40));
  EXPECT_FALSE(game_->Find("Modal_Tag_GameFunc")) << "the menu's own close, and no second menu";

  ASSERT_NO_FATAL_FAILURE(PotTheBlack());
  ASSERT_TRUE(game_->UntilAlongside("Balance_ShareBt_Bg", {}));
  ASSERT_TRUE(game_->Wait(60));
  ASSERT_NO_FATAL_FAILURE(Close("Balance_ShareBt_Bg", "MODE_TAG_SHARENETGAME", "MODE_TAG_NETBALANCE", "share-game"));

  // The result's own back leaves the table.
  ASSERT_TRUE(game_->Do("key back"));
  ASSERT_TRUE(game_->Until("LobbyLayer"));
  ASSERT_TRUE(game_->Until("MODEAL_TAG_EVALUATIONFRAME"));
  ASSERT_TRUE(game_->Wait(60));
  Look("rating");
  ASSERT_NO_FATAL_FAILURE(BackCloses("MODEAL_TAG_EVALUATIONFRAME"));
  ASSERT_NO_FATAL_FAILURE(ExpectTheLobbyAsks());
}

TEST_P(BackKey, ClosesTheKnockoutsShareCard) {
  servers_.Control(kPoolEnding);
  for (const char* control : {"pace 0", "knockout-pace 0", "knockout-arrival 600"}) servers_.Control(control);
  ASSERT_NO_FATAL_FAILURE(Start(annie_));
  for (const char* target : {"ModeCard_8p", "btncard"}) {
    ASSERT_TRUE(game_->Until(target));
    ASSERT_TRUE(game_->Wait(70));
    ASSERT_TRUE(game_->Tap(target));
  }
  ASSERT_TRUE(game_->Until("Modal_Tag_EightGame"));
  // Only the champion's panel offers a share: three games to the cup.
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(game_->UntilAlongside("NetGameDesk", {}));
    ASSERT_TRUE(game_->UntilAlongside("BallDeskLayer_TimeBg.png", {}));
    ASSERT_NO_FATAL_FAILURE(PotTheBlack());
    ASSERT_TRUE(game_->UntilAlongside("MODE_TAG_EIGHTBALANCE", {}));
    servers_.Control(kPoolEnding);
    if (round < 2) {
      ASSERT_TRUE(game_->UntilGone("MODE_TAG_EIGHTBALANCE"));
    }
  }
  ASSERT_TRUE(game_->UntilAlongside("EightBalance_Share_Bt", {}));
  ASSERT_TRUE(game_->Wait(60));
  ASSERT_NO_FATAL_FAILURE(
      Close("EightBalance_Share_Bt", "MODE_TAG_TOURNAMENTSHARE", "MODE_TAG_EIGHTBALANCE", "share-tournament"));
}

TEST_P(BackKey, ClosesTheShareCardOfLastWeeksResults) {
  // A week on, the player's 500 coins of the week before rank sixth in the band of level 40.
  constexpr std::int64_t kWeek = 7 * 86400;
  const std::int64_t week = (std::time(nullptr) + 3 * 86400) / kWeek;
  servers_.Set(fmt::format(R"({{"timeShift": {}}})", kWeek));
  servers_.Control("ranked 5 40 0 1000");
  ASSERT_NO_FATAL_FAILURE(Start(servers_.CreateAccount(
      "Bella", fmt::format(R"({{"experience": {}, "coins": 50000, "coinsWonByWeek": {{"{}": 500}}}})",
                           MPLOGIC_JKQ::GetExpByLevel(39) + 1, week))));
  ASSERT_TRUE(game_->Tap("lb_rank"));
  ASSERT_TRUE(game_->Until("#4"));
  ASSERT_NO_FATAL_FAILURE(Open("RankList_LastWeek", "#6"));
  ASSERT_NO_FATAL_FAILURE(Close("WeeklyResults_Share", "MODE_TAG_SHARERANKLAYER", "WeeklyResults_Share", "share-rank"));
}

INSTANTIATE_TEST_SUITE_P(Devices, BackKey, testing::Values(Device{"1136x640", "en"}, Device{"960x640", "zh-CN"}),
                         [](const testing::TestParamInfo<Device>& info) {
                           return info.param.size.substr(0, info.param.size.find('x')) + "_" +
                                  info.param.language.substr(0, 2);
                         });

}  // namespace
