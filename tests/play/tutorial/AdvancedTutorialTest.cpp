// The advanced tutorials in the real program, from the tutorial chooser and back.
#include <gmock/gmock.h>

#include "engine/io/FileIo.h"
#include "tests/support/roads/Roads.h"

using namespace test;

namespace {

constexpr char kOwnCue[] = R"({"experience": 100, "coins": 50000, "bag": {"71": {"count": 1}}, "cue": 71})";

class AdvancedTutorials : public testing::Test {
 protected:
  // The device remembers the player's own cue, as after choosing it in the store.
  void ChooseOwnCue() {
    const std::string plist =
        fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>USER_CUE_{}</key>)"
                    R"(<integer>71</integer></dict></plist>)",
                    annie_.id);
    ASSERT_TRUE(engine::WriteFileAtomically(folder_.Path() / "Settings.plist", plist));
  }

  void Launch() {
    GameSetup setup = road::Against(servers_);
    setup.userFolder = folder_.Path();
    game_.emplace(setup);
  }

  void LogIn() {
    Launch();
    ASSERT_TRUE(road::LogIn(*game_, annie_));
    Settle();
  }

  void Settle() { ASSERT_TRUE(game_->Wait(70)); }

  void OpenChooser() {
    for (const char* target : {"lb_set", "KEY_SET_NEWGUIDE"}) {
      ASSERT_TRUE(game_->Tap(target));
      Settle();
    }
  }

  // What the device keeps as the player's cue.
  std::string StoredCue() {
    const std::string text = engine::ReadWholeFile(game_->UserFolder() / "Settings.plist").value_or("");
    const std::string key = fmt::format("<key>USER_CUE_{}</key>", annie_.id);
    const auto at = text.find(key);
    if (at == std::string::npos) return "";
    const auto begin = text.find('>', text.find('<', at + key.size())) + 1;
    return text.substr(begin, text.find('<', begin) - begin);
  }

  bool IsDone(int tutorial) {
    const std::string text = engine::ReadWholeFile(game_->UserFolder() / "Settings.plist").value_or("");
    std::string compact = text;
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c); });
    return compact.find(fmt::format("<key>SeniorTeachTalkLayer{}_{}</key><true/>", tutorial, annie_.id)) !=
           std::string::npos;
  }

  StandIn servers_;
  StandIn::Account annie_ = servers_.CreateAccount("Annie", kOwnCue);
  TempFolder folder_;
  std::optional<Game> game_;
};

TEST_F(AdvancedTutorials, SkipRecordsTheTutorialGivesTheCueBackAndReopensTheChooser) {
  ChooseOwnCue();
  LogIn();
  OpenChooser();
  EXPECT_FALSE(game_->Find("CellSprComplete"));
  ASSERT_TRUE(game_->Tap("Cell2"));
  ASSERT_TRUE(game_->Until("SeniorTeachHighCueDesk"));
  ASSERT_TRUE(game_->Until("KEY_BT_SKIP"));
  EXPECT_EQ(StoredCue(), "-1") << "the tutorial is played with the plain cue";
  ASSERT_TRUE(game_->Wait(150));
  game_->Screenshot("advanced-intro");
  ASSERT_TRUE(game_->Tap("KEY_BT_SKIP"));
  ASSERT_TRUE(game_->Until("Modal_Tag_NewGuide"));
  Settle();
  game_->Screenshot("advanced-chooser");
  EXPECT_TRUE(game_->Sees("CellSprComplete"));
  EXPECT_EQ(StoredCue(), "71");
  EXPECT_TRUE(IsDone(2));
  EXPECT_FALSE(IsDone(1));
  EXPECT_EQ(game_->Quit(), 0);

  // The stored account logs in by itself.
  Launch();
  ASSERT_TRUE(game_->Until("LobbyLayer"));
  Settle();
  OpenChooser();
  EXPECT_TRUE(game_->Sees("CellSprComplete"));
  EXPECT_EQ(StoredCue(), "71");
}

// The whole low-cue lesson by the console's touches; the other two are played through in process.
TEST_F(AdvancedTutorials, TheLowCueLessonRunsFromNextToItsEnd) {
  ChooseOwnCue();
  LogIn();
  OpenChooser();
  ASSERT_TRUE(game_->Tap("Cell1"));
  ASSERT_TRUE(game_->Until("SeniorTeachLowCueDesk"));
  ASSERT_TRUE(game_->Until("KEY_BT_NEXT"));
  EXPECT_EQ(StoredCue(), "-1") << "the tutorial is played with the plain cue";
  ASSERT_TRUE(game_->Wait(150));
  ASSERT_TRUE(game_->Tap("KEY_BT_NEXT"));
  Settle();
  EXPECT_FALSE(game_->Find("SeniorTeachTalkLayer"));
  EXPECT_TRUE(game_->Sees("First a plain shot: pull the power bar all the way down and let go"));

  const auto shoot = [this] {
    const auto bar = game_->Find("Unique_Frame.png");
    ASSERT_TRUE(bar);
    const float x = bar->x + bar->width / 2;
    ASSERT_TRUE(game_->Drag(x, bar->y + bar->height - 90, x, bar->y + 20, 20));
    ASSERT_TRUE(game_->Wait(400));
  };
  const auto tapTable = [this] { ASSERT_TRUE(game_->Tap(300, 320)); };

  shoot();
  EXPECT_TRUE(game_->Sees("Struck in the middle, the cue ball rolls on after the hit. Tap the table to go on"));
  tapTable();
  Settle();
  tapTable();
  Settle();
  ASSERT_TRUE(game_->Tap("SpinButton"));
  ASSERT_TRUE(game_->Until("BallDeskLayer_HitPosBg.png"));
  Settle();
  const auto plane = game_->Find("BallDeskLayer_HitPosBg.png");
  ASSERT_TRUE(plane);
  ASSERT_TRUE(game_->Tap(plane->x + plane->width / 2, plane->y + plane->height / 2 - 198));
  ASSERT_TRUE(game_->UntilGone("BallDeskLayer_HitPosBg.png"));
  Settle();
  EXPECT_TRUE(game_->Sees("Now pull the power bar all the way down and let go"));
  shoot();
  ASSERT_TRUE(game_->Until("SeniorTeachTalkLayer"));
  ASSERT_TRUE(game_->Wait(180));
  game_->Screenshot("advanced-lowcue-end");
  ASSERT_TRUE(game_->Tap("KEY_MSGBOX_OK"));
  ASSERT_TRUE(game_->Until("Modal_Tag_NewGuide"));
  EXPECT_TRUE(IsDone(1));
  EXPECT_EQ(StoredCue(), "71");
}

}  // namespace
