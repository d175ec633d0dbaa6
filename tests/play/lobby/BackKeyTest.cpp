// The back key closes the window in front, and only that one; with no window open, the lobby and the table keep theirs.
#include <gmock/gmock.h>

#include "tests/support/roads/Roads.h"
#include "tests/support/roads/Table.h"

namespace {

namespace road = test::road;

class BackKey : public testing::Test {
 protected:
  BackKey() {
    servers_.Control("robots off");
    game_.emplace(road::Against(servers_));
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

  void Open(std::string_view button, std::string_view partOfWindow) {
    ASSERT_TRUE(game_->Tap(button));
    ASSERT_TRUE(game_->Until(partOfWindow));
    ASSERT_TRUE(game_->Wait(60));
  }

  void OpenSettings() { ASSERT_NO_FATAL_FAILURE(Open("lb_set", "KEY_SET_LANGUAGE")); }

  test::StandIn servers_;
  const test::StandIn::Account annie_ = servers_.CreateAccount(
      "Annie",
      R"({"experience": 300, "coins": 5000, "bag": {"403": {"count": 30}, "71": {"count": 1, "level": 1, "durability": 50}}})");
  std::optional<test::Game> game_;
};

TEST_F(BackKey, InTheLobbyClosesTheFrontWindowAloneAndOtherwiseAsksAboutLeaving) {
  ASSERT_TRUE(road::LogIn(*game_, annie_));
  ASSERT_TRUE(game_->Wait(70));

  OpenSettings();
  ASSERT_NO_FATAL_FAILURE(Open("KEY_SET_NEWGUIDE", "Cell0"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("Cell0"));

  OpenSettings();
  ASSERT_TRUE(game_->Drag(400, 150, 400, 480));
  ASSERT_NO_FATAL_FAILURE(Open("KEY_SET_ABOUT", "Modal_AboutLayer"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("Modal_AboutLayer", "Modal_FNC_Layer"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("Modal_FNC_Layer"));

  ASSERT_NO_FATAL_FAILURE(Open("NAME_RECHARGE_COIN", "RechargeLayer_Buy_0"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("RechargeLayer_Buy_0"));

  ASSERT_NO_FATAL_FAILURE(Open("lb_shop", "GameStoreList"));
  ASSERT_NO_FATAL_FAILURE(Open("TAG_ADDCOINMENU", "RechargeLayer_Buy_0"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("RechargeLayer_Buy_0", "GameStoreList"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("GameStoreList"));

  ASSERT_NO_FATAL_FAILURE(Open("lb_head", "UserInfo_Close"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("UserInfo_Close"));
  ASSERT_NO_FATAL_FAILURE(Open("lb_rank", "RankList_Back"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("RankList_Back"));
  for (const char* card : {"ModeCard_sgame", "ModeCard_friend"}) {
    for (int swipe = 0; swipe < 5 && !game_->Find(card); ++swipe) {
      ASSERT_TRUE(game_->Drag(1000, 330, 200, 330));
      ASSERT_TRUE(game_->Wait(60));
    }
  }
  ASSERT_NO_FATAL_FAILURE(Open("ModeCard_friend", "Attention_Back"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("Attention_Back"));

  ASSERT_TRUE(game_->Do("key back"));
  ASSERT_TRUE(game_->Until("MODEAL_TAG_GAMEEXICT"));
  ASSERT_TRUE(game_->Tap("Common_Bt_Yellow1_Normal.png"));
  ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_GAMEEXICT"));
  ASSERT_TRUE(game_->Wait(60));
  ASSERT_NO_FATAL_FAILURE(Open("ModeCard_sgame", "Slots_Handle"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("Slots_Handle"));
}

// A rival comes once the player has begun to warm up; it misses, and the player has the table.
TEST_F(BackKey, AtTheTableClosesTheFrontWindowAloneAndOtherwiseOpensTheMenu) {
  for (const char* control :
       {"seed 1", "robot-wait 0", "robot-skill 1000", "clock 3000", "breaker 0", "layout 0 10 8  8 26 12  9 -20 0"})
    servers_.Control(control);
  ASSERT_TRUE(road::LogIn(*game_, servers_.CreateAccount("Bella", R"({"experience": 150, "coins": 5000})")));
  ASSERT_TRUE(game_->Wait(70));
  ASSERT_TRUE(game_->Tap("ModeCard_1v1"));
  ASSERT_TRUE(game_->Tap("btncard"));
  ASSERT_TRUE(game_->Tap("EnterGame"));
  ASSERT_TRUE(game_->Wait(40));
  servers_.Control("robots on");
  ASSERT_TRUE(game_->UntilAlongside(road::kPowerBar, {}));
  ASSERT_TRUE(game_->Wait(60));
  ASSERT_NO_FATAL_FAILURE(Open("DeskGame_Cue_NormalNew.png", "GameStoreList"));
  ASSERT_NO_FATAL_FAILURE(BackCloses("GameStoreList"));
  ASSERT_NO_FATAL_FAILURE(Open("SpinButton", "HitSetLayer"));
  game_->Screenshot("back-key-spin-picker");
  ASSERT_NO_FATAL_FAILURE(BackCloses("HitSetLayer"));

  ASSERT_TRUE(game_->Do("key back"));
  ASSERT_TRUE(game_->Until("Modal_Tag_GameFunc"));
  ASSERT_TRUE(game_->Wait(60));
  ASSERT_TRUE(game_->Do("key back"));
  ASSERT_TRUE(game_->UntilGone("Modal_Tag_GameFunc"));
  ASSERT_TRUE(game_->Wait(40));
  EXPECT_FALSE(game_->Find("Modal_Tag_GameFunc")) << "the menu's own close, and no second menu";
}

}  // namespace
