// The lobby and its settings in the real program, against the stand-in.
#include <gmock/gmock.h>

#include "engine/io/FileIo.h"
#include "tests/support/roads/Roads.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// LogIn covers the usual start. A test that begins as a guest or without a network fills game_
// itself, which is why it is optional.
class LobbyRoads : public testing::Test {
 protected:
  void LogIn(std::string_view preset = test::road::kRegular, const std::vector<std::string>& options = {}) {
    annie_ = servers_.CreateAccount("Annie", preset);
    game_.emplace(test::road::Against(servers_, options));
    ASSERT_TRUE(test::road::LogIn(*game_, annie_));
    Settle();
  }

  void Settle() { ASSERT_TRUE(game_->Wait(70)); }

  // Each target is looked up only after the one before it has been tapped and the screen has
  // settled, so a list may lead through several windows in turn.
  void Tap(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
      ASSERT_TRUE(game_->Tap(target));
      Settle();
    }
  }

  void ScrollSettingsToTheEnd() {
    ASSERT_TRUE(game_->Drag(300, 170, 300, 520));
    Settle();
  }

  // The switch is found from its row's caption: 706 points right of the caption's left edge, at
  // half its height. A caption at 200, 300 that is 30 high gives a tap at 906, 315. The row has to
  // be scrolled into view first.
  void TapSwitchOf(std::string_view row) {
    const auto box = game_->Find(row);
    ASSERT_TRUE(box) << row;
    ASSERT_TRUE(game_->Tap(box->x + 706, box->y + box->height / 2));
    Settle();
  }

  void TapBesideTheWindow() {
    ASSERT_TRUE(game_->Tap(8, 100));
    Settle();
  }

  // Returns the settings file without any white space, so that a key and its value stand side by
  // side whatever the indentation: "GameCueSpeed</key><integer>0<". A file that cannot be read
  // gives an empty text, on which the callers' HasSubstr checks fail.
  std::string StoredSettings() {
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(game_->Do("saved"));
    std::string text = engine::ReadWholeFile(game_->UserFolder() / "Settings.plist").value_or("");
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    return text;
  }

  // Declared before game_ and so destroyed after it: the servers outlive the game that talks to
  // them.
  test::StandIn servers_;
  test::StandIn::Account annie_;
  std::optional<test::Game> game_;
};

// The 100 coins cover the stake of the first room but not of the second. A drag of 320 points
// brings up the second card, and the same drag backwards returns to the first.
TEST_F(LobbyRoads, ARoomCardLeadsToItsServerOnlyWithTheStake) {
  servers_.Control("robots off");
  LogIn(R"({"experience": 300, "coins": 100, "bag": {"403": {"count": 5}}})");
  Tap({"ModeCard_1v1"});
  ASSERT_TRUE(game_->Drag(700, 300, 380, 300));
  Tap({"btncard"});
  // Short of the stake, the coin packs are offered, and nothing else.
  ASSERT_TRUE(game_->Until("RechargeLayer_Buy_0"));
  EXPECT_FALSE(game_->Find("load_entercity"));
  // The servers' journal shows that no room was asked for, which the screen alone could not prove.
  EXPECT_THAT(servers_.Journal(), Not(Contains(StartsWith("room"))));
  Tap({"MoneyHeader_Back"});
  ASSERT_TRUE(game_->UntilGone("RechargeLayer_Buy_0"));

  ASSERT_TRUE(game_->Drag(380, 300, 700, 300));
  Tap({"btncard"});
  EXPECT_TRUE(game_->UntilGone("load_entercity"));
  EXPECT_FALSE(game_->Find("MODEAL_TAG_TIP_REGINVALID"));
  EXPECT_THAT(servers_.Journal(), Contains(StartsWith("room")));
}

TEST_F(LobbyRoads, ANewPlayerCanOnlyTapTheFirstCard) {
  game_.emplace(test::road::Against(servers_));
  ASSERT_TRUE(test::road::LogInAsGuest(*game_));
  ASSERT_TRUE(game_->Until("NAME_TEACH_HANDER"));
  Tap({"lb_set", "ModeCard_snook"});
  ASSERT_TRUE(game_->Drag(700, 300, 200, 300));
  Settle();
  game_->Screenshot("lobby-locked");
  EXPECT_FALSE(game_->Find("Modal_FNC_Layer"));
  // Tapped by position and not by name: the tutorial starts only if the drag above has left the
  // first card in its place.
  ASSERT_TRUE(game_->Tap(197, 300));
  EXPECT_TRUE(game_->Until("TeachDeskLayer"));
}

TEST_F(LobbyRoads, OfflineThereIsTheChampionRoadAndAWayToLogIn) {
  game_.emplace(test::road::WithoutNetwork());
  ASSERT_TRUE(test::road::PlayOffline(*game_));
  Settle();
  game_->Screenshot("lobby-offline");
  EXPECT_TRUE(game_->Sees("ModeCard_champion"));
  EXPECT_FALSE(game_->Find("ModeCard_1v1"));
  Tap({"lb_set"});
  EXPECT_TRUE(game_->Sees("KEY_LOGIN_TITLE"));
  ScrollSettingsToTheEnd();
  // Looked for after the scroll, because that is where a logged-in player finds this row; without
  // the scroll its absence would prove nothing.
  EXPECT_FALSE(game_->Find("KEY_RESET_PSD"));
  Tap({"Common_Bt_Close_Normal.png"});
  ASSERT_TRUE(game_->Tap("lb_login"));
  EXPECT_TRUE(game_->Until("JxLoginLayer"));
}

TEST_F(LobbyRoads, TheSwitchesAndTheCueSpeedAreStored) {
  LogIn();
  Tap({"lb_set", "Common_cuespeed_A.png"});
  ScrollSettingsToTheEnd();
  // Each switch is flipped once from its default, so the expected values below are the opposites
  // of the defaults: the view lock turns on and the sound effects turn off.
  for (const auto* row : {"KEY_LOCKVIEW_LABEL", "KEY_SET_SOUND", "KEY_STRANGER_LIVE"}) TapSwitchOf(row);

  const std::string stored = StoredSettings();
  EXPECT_THAT(stored, HasSubstr("GameCueSpeed</key><integer>0<"));
  EXPECT_THAT(stored, HasSubstr("LockScreen</key><true"));
  EXPECT_THAT(stored, HasSubstr("GameHaveEffect</key><false"));
  // This switch is checked in the servers' books, which are polled because the change reaches them
  // some time after the tap.
  EXPECT_TRUE(test::road::Eventually(
      *game_, [this] { return servers_.Books(annie_.id)["refusesStrangers"].asBool(); },
      "the servers refuse strangers"));
}

TEST_F(LobbyRoads, EveryOtherRowLeadsSomewhere) {
  LogIn();
  Tap({"lb_set", "KEY_SET_FEEDBACK"});
  EXPECT_THAT(game_->Log(), HasSubstr(fmt::format("pages/feedback?uid={}", annie_.id)));

  ScrollSettingsToTheEnd();
  Tap({"KEY_SET_ABOUT"});
  EXPECT_TRUE(game_->Sees("Modal_AboutLayer"));
  // Closing this window leaves the settings open and still scrolled, so the next row can be tapped
  // at once.
  TapBesideTheWindow();
  EXPECT_FALSE(game_->Find("Modal_AboutLayer"));
  Tap({"KEY_RESET_PSD"});
  EXPECT_TRUE(game_->Sees("Modal_ResetPSDLayer"));
}

TEST_F(LobbyRoads, TheTutorialChooserStartsTheFirstTutorial) {
  LogIn();
  Tap({"lb_set", "KEY_SET_NEWGUIDE"});
  EXPECT_FALSE(game_->Find("Modal_FNC_Layer"));
  // A fresh account has completed no tutorial, so no cell may carry the mark.
  EXPECT_FALSE(game_->Find("CellSprComplete"));
  Tap({"Cell0"});
  EXPECT_TRUE(game_->Until("TeachDeskLayer"));
}

TEST_F(LobbyRoads, LoggingOutStaysAtTheLoginScene) {
  LogIn();
  Tap({"lb_set", "KEY_SET_LOGINOUT"});
  // Waits far longer than a screen needs to settle, so that a login by itself would have time to
  // show.
  ASSERT_TRUE(game_->Wait(600));
  EXPECT_TRUE(game_->Sees("JxLoginLayer"));
}

TEST_F(LobbyRoads, ALanguageChangeComesBackInThatLanguage) {
  LogIn();
  Tap({"lb_set", "KEY_SET_LANGUAGE", "English"});
  // English is the language already in use, so choosing it asks nothing. The other two choices do
  // ask: the first is cancelled, which leaves the list open for the second.
  EXPECT_FALSE(game_->Find("MODEAL_TAG_MSG_CONFIRMSET"));
  Tap({"Português", "Cancel", "简体中文", "OK"});
  ASSERT_TRUE(game_->Until("JxLoginLayer"));
  ASSERT_TRUE(game_->Until("八球对战"));
  // The name appears without the login form being filled in: the login outlasts the change of
  // language.
  EXPECT_TRUE(game_->Until("Annie"));
}

struct Device {
  const char* size;
  const char* language;
};

// Adds only the parameter interface, since LobbyRoads already derives from testing::Test and
// TestWithParam would bring in a second copy of that base.
class LobbyTour : public LobbyRoads, public testing::WithParamInterface<Device> {
 protected:
  void Look(std::string_view what) {
    game_->Screenshot(fmt::format("{}-{}-{}", what, GetParam().language, GetParam().size));
  }

  // Each drag goes 320 points to the left, the distance from one card to the next.
  void Swipe(int times) {
    for (int swipe = 0; swipe < times; ++swipe) {
      ASSERT_TRUE(game_->Drag(700, 330, 380, 330));
      Settle();
    }
  }
};

// The program is strict, so whatever it misses on the way fails the test.
TEST_P(LobbyTour, FindsEveryPictureAndText) {
  servers_.Set(R"({"knockout": true, "survey": true})");
  LogIn(R"({"experience": 20000, "coins": 900})",
        {"--size", GetParam().size, "--set", fmt::format("device.language={}", GetParam().language)});
  Look("modes");
  Tap({"NAME_TAG_INFOBTN"});
  EXPECT_TRUE(game_->Sees("common_helplayer"));
  Look("help");
  TapBesideTheWindow();

  Tap({"ModeCard_1v1"});
  Swipe(1);
  Look("pool");
  Tap({"btninfo"});
  Look("room-help");
  TapBesideTheWindow();
  Swipe(3);
  Look("pool-end");
  Tap({"lb_back", "ModeCard_8p"});
  Look("knockout");
  Tap({"lb_back", "ModeCard_snook"});
  Swipe(1);
  Look("snooker");
  Tap({"lb_back"});
  Swipe(2);
  Look("modes-end");

  Tap({"lb_set"});
  Look("settings");
  Tap({"KEY_SET_LANGUAGE"});
  Look("language");
  Tap({"Common_Bt_Close_Normal.png", "KEY_SET_NEWGUIDE"});
  Look("tutorials");
  // The tutorials have replaced the settings, so closing them leads to the lobby and the settings
  // must be opened again.
  Tap({"Common_Bt_Close_Normal.png", "lb_set"});
  ScrollSettingsToTheEnd();
  Tap({"KEY_SET_ABOUT"});
  Look("about");
}

INSTANTIATE_TEST_SUITE_P(Devices, LobbyTour,
                         testing::Values(Device{"1136x640", "en"}, Device{"960x640", "pt"},
                                         Device{"1024x768", "zh-CN"}));

}  // namespace
