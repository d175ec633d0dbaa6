/*
 * Runs the app's delegate through launch, background, foreground and exit, and checks what it does
 * and in which order. The fixture takes the place of the script port and supplies the network and
 * first-scene hooks, and each of these adds a line to data_.calls, next to lines from the test
 * services. Tests compare that list, so the order of its entries matters. Several tests launch the
 * same delegate more than once, with files and settings carried over.
 */
#include <gmock/gmock.h>

#include "app/AppDelegate.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "framework/core/AppGlobals.h"
#include "framework/ports/ScriptPort.h"
#include "tests/support/services/ServicesTest.h"

namespace {

using engine::Director;
using engine::Files;
using engine::Size;
using testing::ElementsAre;

class AppTest : public test::ServicesTest, private ScriptPort {
 protected:
  explicit AppTest(Size frame = {1280, 720}) : ServicesTest(frame) {
    Files::Get().SetResourceRoot(test::ResourcePath().string());
    // From here on the delegate's calls to the scripts arrive at the overrides below.
    Port<ScriptPort>::Wire(this);
  }

  AppDelegate app_{{.startNetwork = [this] { data_.calls.push_back("network"); },
                    .firstScene = [this] { return data_.calls.push_back("scene"), engine::Create<engine::Scene>(); }}};

 private:
  void StartScripts() override {
    // Logs what a script would read at this moment. "packaged" stands for no file found, so the
    // entry shows whether a patch was in place when the scripts started.
    data_.calls.push_back("scripts " + Files::Get().Read("Probe.lua").value_or("packaged"));
  }
  void applicationWillEnterForeground() override { data_.calls.push_back("Lua foreground"); }
  void applicationDidEnterBackground() override { data_.calls.push_back("Lua background"); }
};

struct Screen {
  Size frame;
  Size design;
  DeskLayoutType layout;
  const char* deviceClass = "0";
};

struct ScreenTest : testing::WithParamInterface<Screen>, AppTest {
  // The parameter is set before the fixture is built, so the frame can go to the base class here.
  ScreenTest() : AppTest(GetParam().frame) {}
};

TEST_P(ScreenTest, GetsItsDesignSizeAndTableLayout) {
  Deployment::Set("device.class", GetParam().deviceClass);
  app_.OnLaunch();
  EXPECT_EQ(DESIGNSIZE, GetParam().design);
  EXPECT_EQ(engine::DesignSize(), GetParam().design);
  EXPECT_EQ(Config().getdeskLayoutType(), GetParam().layout);
}

// Some rows keep the frame's proportions: 800 by 480 gives 1136 * 480 / 800 = 681.6, and 1000 by
// 700 gives 960 * 700 / 1000 = 672. The 2:1 and the square frame get a fixed size instead. Device
// class "1" alone does not mean Tall, as the 1280 by 720 row shows.
const Screen kScreens[] = {
    {{2000, 1000}, {1136, 640}, DeskLayoutType::Wide},     {{1280, 720}, {1136, 640}, DeskLayoutType::Wide, "1"},
    {{800, 480}, {1136, 681.6}, DeskLayoutType::Standard}, {{1280, 800}, {1136, 710}, DeskLayoutType::Standard},
    {{1000, 640}, {1000, 640}, DeskLayoutType::Standard},  {{1000, 700}, {960, 672}, DeskLayoutType::Standard},
    {{1000, 720}, {1000, 720}, DeskLayoutType::Standard},  {{1024, 768}, {960, 720}, DeskLayoutType::Standard},
    {{2048, 1536}, {960, 720}, DeskLayoutType::Tall, "1"}, {{800, 800}, {960, 720}, DeskLayoutType::Standard},
};
INSTANTIATE_TEST_SUITE_P(Frames, ScreenTest, testing::ValuesIn(kScreens));

TEST_F(AppTest, TheLaunchUrlCountsOnlyWithItsScheme) {
  const struct {
    const char* url;
    std::uint8_t net;
    // The cases share one delegate. The last expects the main net right after a test-net launch,
    // so a launch must reset what an earlier URL chose.
    bool monkey;
  } cases[] = {{"other://Net=Test&Monkey=1", kMainNet, false},
               {"kelvane://?Net=Test", kTestNet, false},
               {"kelvane://Monkey=1", kMainNet, true}};
  for (const auto& c : cases) {
    Deployment::Set("app.url", c.url);
    app_.OnLaunch();
    EXPECT_EQ(g_AppNet, c.net) << c.url;
    EXPECT_EQ(g_bMonkeyTest, c.monkey) << c.url;
  }
}

TEST_F(AppTest, APatchWinsUntilTheVersionChanges) {
  constexpr char kFile[] = "String.bundle/Local_File.plist";
  const auto launch = [&](const char* version) {
    Deployment::Set("app.version", version);
    app_.OnLaunch();
    return Files::Get().Read(kFile).value_or("missing");
  };
  const std::string packaged = launch("4.01");
  // Placed after the first launch and read under the same version, the patch wins; under 4.02 the
  // packaged text is back.
  WriteFile(std::string("res/") + kFile, "patched");
  EXPECT_EQ(launch("4.01"), "patched");
  EXPECT_EQ(launch("4.02"), packaged);
  // The next line reads the settings from disk through a second object, so they must be written
  // out first. Version 4.02 is stored as 4020.
  ASSERT_TRUE(engine::Settings::Get().Flush());
  EXPECT_EQ(engine::Settings(UserFolder() / "Settings.plist").GetInt("GameVer"), 4020);
  EXPECT_TRUE(std::filesystem::is_directory(UserFolder() / "res"));
}

TEST_F(AppTest, StaleScriptsAreGoneBeforeAnyRunAndCurrentOnesWin) {
  // Marks the scripts on disk as belonging to another version, so the launch has to drop them
  // before "scripts" is logged.
  engine::Settings::Get().Set("LastLuaVersion", 35);
  WriteFile("lua/Probe.lua", "stale");
  app_.OnLaunch();
  EXPECT_THAT(data_.calls, ElementsAre("network", "scripts packaged", "scene", "Lua foreground"));

  // Written after the launch above, these files survive the next one. The plist shows that lua/
  // also takes precedence for files that are not scripts.
  WriteFile("lua/Probe.lua", "patched");
  WriteFile("lua/CpCardImg/cp_card_icon.plist", "patched");
  app_.OnLaunch();
  EXPECT_THAT(data_.calls, testing::Contains("scripts patched"));
  EXPECT_EQ(Files::Get().Read("CpCardImg/cp_card_icon.plist"), "patched");
}

TEST_F(AppTest, TheBackgroundStopsTimeAfterTenFramesAndSoundResumesOnlyWhenItIsOn) {
  int frames = 0;
  Stage().EveryFrame("count", [&] { ++frames; });
  app_.OnEnterBackground();
  RunFrames(30);
  // Thirty frames were run, but the counter stops at 10. One more frame after the return makes 11.
  EXPECT_EQ(frames, 10);
  EXPECT_TRUE(Speaker().IsMusicPaused() && Speaker().AreEffectsPaused());
  app_.OnEnterForeground();
  RunFrames();
  EXPECT_EQ(frames, 11);
  EXPECT_FALSE(Speaker().IsMusicPaused() || Speaker().AreEffectsPaused());
  EXPECT_THAT(data_.calls, ElementsAre("status 1", "Lua background", "status 0", "Lua foreground"));
  EXPECT_THAT(engine::Settings::Get().GetString("AppTime"), testing::MatchesRegex("2@[0-9]+,1@[0-9]+,"));

  // With sound switched off, the return to the foreground must leave music and effects paused.
  Config().SetAppEffect(false);
  app_.OnEnterBackground();
  app_.OnEnterForeground();
  EXPECT_TRUE(Speaker().IsMusicPaused() && Speaker().AreEffectsPaused());
}

TEST_F(AppTest, ExitsOnceAFifthOfASecondAfterTheLastRequestEvenFromTheBackground) {
  // Stops the animation as the background would; the exit still has to count its frames.
  Director::Get().StopAnimation();
  app_.OnQuitRequested();
  RunFrames(6);
  Config().GameAppExit();
  // Twelve frames are a fifth of a second at 60 a second. The second request came after 6, so the
  // end is due at frame 18. Had the first one counted, the app would have ended at frame 12,
  // within these 11.
  RunFrames(11);
  EXPECT_FALSE(Director::Get().HasEnded());
  RunFrames();
  EXPECT_TRUE(Director::Get().HasEnded());
  // Each request logs out, but the scripts hear of the background once.
  EXPECT_THAT(data_.calls, ElementsAre("log out", "log out", "Lua background"));
}

}  // namespace
