// The player's folder holds an account's password digest and login key: whatever the game writes there is the owner's
// alone, also in a folder that an older version, or the player, left open to others.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/render/Image.h"
#include "tests/play/editor/StageEditor.h"
#include "tests/support/roads/Table.h"

namespace test {
namespace {

namespace fs = std::filesystem;

class PrivateFolder : public testing::TestWithParam<bool> {
 protected:
  PrivateFolder() {
    EXPECT_TRUE(engine::Image(64, 64, engine::Color(200, 30, 160)).Save((pictures_ / "album.png").string()));
    // The editor's stage list, as a developer puts it there.
    WriteFile(device_ / "editor/config.xml", kStageA);
    if (GetParam()) {
      for (const char* folder : {"", "editor", "res"}) {
        fs::create_directories(device_ / folder);
        ::chmod((device_ / folder).c_str(), 0755);
      }
    }
  }

  // A closing window keeps the touches from the screen until it has gone.
  Game::Result Gone(std::string_view partOfWindow) {
    if (Game::Result gone = game_->UntilGone(partOfWindow); !gone) return gone;
    return game_->Wait(40);
  }

  Game::Result TapAndSee(std::string_view target, std::string_view opened) {
    if (Game::Result tapped = game_->Tap(target); !tapped) return tapped;
    if (Game::Result seen = game_->Until(opened); !seen) return seen;
    return game_->Wait(60);
  }

  void ExpectPrivate() {
    for (const auto& entry : fs::recursive_directory_iterator(device_.Path())) {
      const auto mode = entry.symlink_status().permissions();
      const auto expected =
          entry.is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
      EXPECT_EQ(mode, expected) << entry.path();
    }
    EXPECT_EQ(fs::status(device_.Path()).permissions(), fs::perms::owner_all);
  }

  TempFolder pictures_;
  TempFolder device_;
  StandIn servers_;
  // A levelled cue, so that the store has nothing to teach.
  StandIn::Account annie_ = servers_.CreateAccount(
      "Annie", R"({"bag": {"71": {"count": 1, "level": 1}}, )" + road::ThroughCard32().substr(1));
  std::optional<Game> game_;
};

// Logs in, changes a setting, puts up a head picture, opens the store, makes the editor's test stage and plays it.
TEST_P(PrivateFolder, HoldsOnlyFilesAndFoldersOfTheOwnerAfterASession) {
  GameSetup setup = road::Against(servers_, {"--size", "960x640", "--set", "app.tools=1", "--set",
                                             "device.picture.file=" + (pictures_ / "album.png").string()});
  setup.userFolder = device_.Path();
  game_.emplace(setup);
  ASSERT_TRUE(road::LogIn(*game_, annie_));
  ASSERT_TRUE(game_->Wait(70));

  ASSERT_TRUE(TapAndSee("lb_set", "KEY_SET_LANGUAGE"));
  ASSERT_TRUE(game_->Tap("Slow"));
  ASSERT_TRUE(game_->Tap("Common_Bt_Close_Normal.png"));
  ASSERT_TRUE(Gone("Modal_FNC_Layer"));

  ASSERT_TRUE(TapAndSee("lb_head", "UserInfo_Close"));
  ASSERT_TRUE(TapAndSee("Head_Button", "UPLOAD_XIANGCE"));
  ASSERT_TRUE(game_->Tap("UPLOAD_XIANGCE"));
  ASSERT_TRUE(Gone("UPLOAD_XIANGCE"));
  ASSERT_TRUE(game_->Tap("UserInfo_Close"));
  ASSERT_TRUE(Gone("UserInfo_Close"));

  ASSERT_TRUE(TapAndSee("lb_shop", "GameStoreList"));
  ASSERT_TRUE(game_->Tap("Common_Bt_Back_Normal.png"));
  ASSERT_TRUE(Gone("GameStoreList"));

  ASSERT_TRUE(TapAndSee("lb_set", "KEY_SET_LANGUAGE"));
  ASSERT_TRUE(game_->Drag(300, 170, 300, 520));
  ASSERT_TRUE(TapAndSee(kCell, "PuzzleEditGameDesk"));
  ASSERT_TRUE(game_->Drag(647, 630, 300, 300, 20));
  ASSERT_TRUE(game_->Drag(702, 630, 600, 400, 20));
  ASSERT_TRUE(game_->Tap("保存地图"));
  ASSERT_TRUE(game_->Tap("生成测试"));
  ASSERT_TRUE(game_->Until("测试关卡已生成: 33_1"));
  ASSERT_TRUE(TapAndSee("EditorBack", "LobbyLayer"));

  ASSERT_TRUE(game_->Drag(800, 300, 300, 300, 40));
  ASSERT_TRUE(TapAndSee("ModeCard_champion", "Card_33"));
  ASSERT_TRUE(TapAndSee("Card_33", "Stage_33_1"));
  ASSERT_TRUE(TapAndSee("Stage_33_1", "CpGameDesk"));
  ASSERT_TRUE(game_->Until(road::kPowerBar));
  EXPECT_EQ(game_->Quit(), 0);

  for (const char* written : {"screenShot.jpg", "editor/A.bin", "res/mapData/33_1.bin"}) {
    EXPECT_TRUE(fs::exists(device_ / written)) << written;
  }
  ExpectPrivate();
}

INSTANTIATE_TEST_SUITE_P(Folders, PrivateFolder, testing::Bool(),
                         [](const auto& info) { return info.param ? "LeftOpenBefore" : "New"; });

}  // namespace
}  // namespace test

namespace test {
namespace {

// A store record that does not read is told to the player once, on the screen that comes to rest, in each language.
namespace fs = std::filesystem;

TEST(DamagedStoreRecord, IsToldOnceOnAScreenThatStays) {
  constexpr char kNotice[] = "MODEAL_TAG_STORE_BOOK_DAMAGED";
  for (const auto& [language, size] : {std::pair{"en", "1136x640"}, {"zh-CN", "960x640"}}) {
    StandIn servers;
    const auto annie = servers.CreateAccount("Annie", road::kRegular);
    TempFolder device;
    ASSERT_TRUE(engine::WriteFileAtomically(device / "StorePurchases.plist", "<plist><array><dict><key>order"));
    GameSetup setup = road::Against(servers, {"--size", size, "--set", std::string("device.language=") + language});
    setup.userFolder = device.Path();
    {
      Game game(setup);
      ASSERT_TRUE(road::LogIn(game, annie));
      ASSERT_TRUE(game.Until(kNotice));
      ASSERT_TRUE(game.Wait(60));
      game.Screenshot(fmt::format("store-record-damaged-{}", language));
      ASSERT_TRUE(game.Tap("Common_Bt_Yellow1_Normal.png"));
      ASSERT_TRUE(game.UntilGone(kNotice));
      EXPECT_TRUE(game.Sees("LobbyLayer"));
    }
    Game again(setup);
    ASSERT_TRUE(again.Until("LobbyLayer"));
    ASSERT_TRUE(again.Wait(200));
    EXPECT_FALSE(again.Find(kNotice)) << "told once";
    EXPECT_TRUE(fs::exists(device / "StorePurchases.plist.unreadable"));
  }
}

}  // namespace
}  // namespace test
