// In every language, the caption of every button on the way from the login to a game's result fits its button.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/roads/Roads.h"
#include "tests/support/roads/Table.h"

namespace {

namespace road = test::road;
using Result = test::Game::Result;

// Language comes first here. Both fields are plain strings, so a swapped initialiser in the list
// at the end of the file would still compile.
struct Device {
  const char* language;
  const char* size;
};

// The rival misses, and leaves the black hanging over a pocket.
constexpr char kPoolEnding[] = "layout 0 10 8  8 26 12  9 -20 0";

class Captions : public testing::TestWithParam<Device> {
 protected:
  Captions() {
    servers_.Set(R"({"knockout": true, "survey": true})");
    for (const char* control : {"seed 1", "robot-wait 0", "robot-skill 1000", "clock 3000", "breaker 0", kPoolEnding})
      servers_.Control(control);
    game_.emplace(road::Against(
        servers_, {"--set", fmt::format("device.language={}", GetParam().language), "--size", GetParam().size}));
  }

  // Once the screen has come to rest.
  void Look(std::string_view where) {
    ASSERT_TRUE(game_->Wait(40));
    // A cramped caption is an EXPECT, so the picture below is still taken and the tour goes on to
    // the next screen.
    EXPECT_THAT(game_->CrampedCaptions(), testing::IsEmpty()) << where;
    game_->Screenshot(fmt::format("captions-{}-{}", GetParam().language, where));
  }

  // The step itself runs while the argument is evaluated, before this body: `arrived` already
  // holds its outcome, and a failed step is reported under `where` without a look at the wrong
  // screen.
  void Visit(std::string_view where, const Result& arrived) {
    ASSERT_TRUE(arrived) << where;
    Look(where);
  }

  // Windows that close with their cross, or with a tap beside them.
  void Close(std::string_view partOfWindow) {
    // A node called "Close" is preferred; windows without one are closed by the picture of their
    // cross.
    ASSERT_TRUE(game_->Tap(game_->Find("Close") ? "Close" : "Common_Bt_Close_Normal.png"));
    ASSERT_TRUE(game_->UntilGone(partOfWindow));
    ASSERT_TRUE(game_->Wait(30));
  }
  void TapBeside(std::string_view partOfWindow) {
    ASSERT_TRUE(game_->Tap(8, 100));
    ASSERT_TRUE(game_->UntilGone(partOfWindow));
    ASSERT_TRUE(game_->Wait(30));
  }

  void OpenSettings() {
    ASSERT_TRUE(game_->Tap("lb_set"));
    ASSERT_TRUE(game_->Play({"until KEY_SET_LANGUAGE", "wait 40"}));
  }

  void TourLogin() {
    Visit("login", game_->Until("GuestLogin"));
    Visit("account form", game_->Tap("AccountLogin"));
    Visit("registration", game_->Tap("Register"));
    Close("ConfirmationField");
    // The win in TourGame has to bring a level-up, so the experience must lie within one win of
    // the next level.
    ASSERT_TRUE(road::LogIn(*game_, servers_.CreateAccount("Annie", R"({"experience": 150, "coins": 10})")));
  }

  // The free coins pay for the first room.
  void TourLobby() {
    Look("mode cards");
    Visit("exit question", game_->Do("key back"));
    ASSERT_TRUE(game_->Tap("Common_Bt_Yellow1_Normal.png"));
    ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_GAMEEXICT"));
    ASSERT_TRUE(game_->Wait(30));
    Visit("free coins", game_->Tap("lb_free_coins"));
    ASSERT_TRUE(game_->Tap("ClaimCoins"));
    Look("free coins, claimed");
    Close("ClaimCoins");
    Visit("survey", game_->Tap("lb_qus"));
    Close("Choice2");
    OpenSettings();
    Look("settings");
    Visit("languages", game_->Tap("KEY_SET_LANGUAGE"));
    Close("简体中文");
    Visit("tutorials", game_->Tap("KEY_SET_NEWGUIDE"));
    Close("Cell0");
    // The tutorials take the place of the settings, which must be opened anew. The language, about
    // and password windows leave them open beneath, so the tour goes straight on after those.
    OpenSettings();
    ASSERT_TRUE(game_->Drag(400, 150, 400, 480));
    Look("settings, further down");
    Visit("about", game_->Tap("KEY_SET_ABOUT"));
    TapBeside("Modal_AboutLayer");
    Visit("password change", game_->Tap("KEY_RESET_PSD"));
    Close("OldPasswordField");
    Close("KEY_SET_ABOUT");
  }

  // Leaves the pool rooms open at the end, because TourGame starts by tapping a room's card there.
  void TourRooms() {
    Visit("snooker rooms", game_->Tap("ModeCard_snook"));
    ASSERT_TRUE(game_->Tap("lb_back"));
    Visit("pool rooms", game_->Tap("ModeCard_1v1"));
    Visit("room rules", game_->Tap("btninfo"));
    TapBeside("common_helplayer");
  }

  // A rival comes only once the player has begun to warm up, and the game begins without the versus intro, which has
  // no buttons.
  void TourGame() {
    servers_.Control("robots off");
    ASSERT_TRUE(game_->Tap("btncard"));
    Visit("no rival", game_->Until("EnterGame"));
    Visit("warm-up", game_->Tap("EnterGame"));
    servers_.Control("robots on");
    ASSERT_TRUE(game_->UntilAlongside(road::kPowerBar, {}));
    Look("table");
    Visit("table menu", game_->Do("key back"));
    Visit("leave question", game_->Tap("Bt_Exit"));
    // The yellow button declines to leave, so the game goes on and the shot below can be played.
    ASSERT_TRUE(game_->Tap("Common_Bt_Yellow1_Normal.png"));
    ASSERT_TRUE(game_->Wait(40));
    ASSERT_TRUE(road::AimBy(*game_, 200, 42));
    // One shot pots the black that the rival left and wins the game; the level-up comes up first
    // and has to be dismissed before the result can be looked at.
    ASSERT_TRUE(road::PullPower(*game_, 0.3F));
    Visit("level-up", game_->UntilAlongside("MODE_TAG_UPGRADELAYER", {}));
    ASSERT_TRUE(game_->Tap("BTN_TAG_OK"));
    Visit("result", game_->UntilGone("MODE_TAG_UPGRADELAYER"));
  }

  test::StandIn servers_;
  std::optional<test::Game> game_;
};

// Each tour starts on the screen where the one before it ended, so their order is fixed. TourLobby
// must also claim the free coins before TourGame, as the account's own 10 do not pay for a room.
TEST_P(Captions, FitTheirButtonsFromTheLoginToTheResult) {
  TourLogin();
  TourLobby();
  TourRooms();
  TourGame();
}

// Named by index, since a test's name may hold no hyphen, as "zh-CN" would bring.
INSTANTIATE_TEST_SUITE_P(Languages, Captions,
                         testing::Values(Device{"en", "1136x640"}, Device{"zh-CN", "1024x768"}, Device{"pt", "960x640"},
                                         Device{"zh-TW", "1136x640"}),
                         [](const auto& info) { return fmt::format("Language{}", info.index); });

}  // namespace
