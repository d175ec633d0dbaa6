/*
 * Checks what Config() answers from the outside: texts, stored options, sound, host choice, room
 * types, speed measurement and help. A test first puts its inputs in place, such as files, stored
 * settings and Deployment values, then asks Config() and compares the answers. TakeProblems()
 * hands over what was reported so far, so a test that provokes a problem collects it and checks
 * its text.
 */
#include <gmock/gmock.h>

#include "engine/services/Plist.h"
#include "engine/services/Settings.h"
#include "framework/base/FileStream.h"
#include "framework/config/Shortcuts.h"
#include "framework/help/HelpDataManager.h"
#include "tests/support/services/ServicesTest.h"

namespace {

using engine::ValueMap;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kClick[] = "Sound.bundle/Bt_Press.mp3";

using GameConfigTest = test::ServicesTest;

TEST_F(GameConfigTest, TextsFallBackToEnglishThenChineseThenTheKey) {
  // The doubled backslash puts a backslash and an n into the file as two characters, which Loc()
  // turns into one line break. It fills %d with the 5 and leaves %s, for which no argument came,
  // as it stands.
  WriteFile("String.bundle/Local_File.plist",
            engine::FormatPlist(ValueMap{{"KEY_ALL", ValueMap{{"en", "Won\\n%d%s"}, {"pt", "Ganhou"}, {"zh-CN", "赢"}}},
                                         {"KEY_CHINESE", ValueMap{{"zh-CN", "球"}}}}));
  EXPECT_EQ(Loc("KEY_ALL", 5), "Won\n5%s");
  EXPECT_EQ(Config().LocLangStr("KEY_ALL", false, Language::Portuguese), "Ganhou");
  Config().SetLocLanguage(Language::Arabic);
  EXPECT_EQ(LocFont(), "String.bundle/App_common.ttf");
  EXPECT_EQ(Loc("KEY_ALL"), "Won\n%d%s");
  EXPECT_EQ(Loc("KEY_CHINESE"), "球");
  // Both keys are unknown and come back as they are, yet one problem is reported, for KEY_NONE and
  // not for the plain text.
  EXPECT_EQ(Loc("KEY_NONE") + Loc(", plain"), "KEY_NONE, plain");
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("KEY_NONE")));
}

TEST_F(GameConfigTest, StartsFromTheStoredSettingsAndSavesChangesAtOnce) {
  engine::Settings::Get().Set("HandType", true);
  engine::Settings::Get().Set("GameCueSpeed", 2);
  Deployment::Set("device.language", "zh_HK.UTF-8");
  Deployment::Set("device.country", "GB");
  EXPECT_TRUE(Config().IsHandleLeft() && Config().HasTalk() && Config().getbSnookerTeach() && !Config().IsFreeHit());
  EXPECT_EQ(Config().getiCueSpeed(), CueSpeed::Slow);
  EXPECT_EQ(Config().GetLocLanguage(), "zh-TW");

  Config().SetFreeHit(true);
  Config().SetTalk(false);
  ASSERT_TRUE(engine::Settings::Get().Flush());
  const engine::Settings onDisk(UserFolder() / "Settings.plist");
  EXPECT_TRUE(onDisk.GetBool("HitType"));
  // With true as the default, false can come from nothing but the saved value.
  EXPECT_FALSE(onDisk.GetBool("HaveTalk", true));
  // The test chose no language: 16 is the zh-TW found from the device.
  EXPECT_EQ(onDisk.GetInt("AppLanguage"), 16);
}

// The device's language counts only until a language is stored, which the first start does.
TEST_F(GameConfigTest, AStoredLanguageOutlastsTheDeviceLanguage) {
  engine::Settings::Get().Set("AppLanguage", 11);
  Deployment::Set("device.language", "zh-CN");
  EXPECT_EQ(Config().GetLocLanguage(), "pt");
}

TEST_F(GameConfigTest, TurningSoundOffStopsEffectsButNotMusic) {
  Config().PlayMusic(kClick, true);
  const engine::EffectId loop = Config().PlayEffect(kClick, true);
  EXPECT_TRUE(Speaker().IsEffectPlaying(loop));
  Config().SetAppEffect(false);
  EXPECT_FALSE(Speaker().IsEffectPlaying(loop));
  EXPECT_TRUE(Speaker().Music());
  EXPECT_EQ(Config().PlayEffect(kClick) + Config().PlayEffectEx(kClick, 1), 0u);
  Config().StopMusic();
  // The music already playing went on, but with sound off a new start is refused.
  Config().PlayMusic(kClick, true);
  EXPECT_FALSE(Speaker().Music());
}

TEST_F(GameConfigTest, ChoosesTheHostByNetworkAndCountry) {
  Deployment::Set("web.host", "main");
  Deployment::Set("web.host.regional", "regional");
  Deployment::Set("web.host.test", "test");
  Deployment::Set("device.country", "");
  EXPECT_EQ(Config().GetHostURL("a.php"), "https://main/a.php");
  Config().SetAppNet(0);
  EXPECT_EQ(Config().GetHostURL("a.php", false), "test/a.php");
  EXPECT_EQ(Config().GetHostURL(), "test");
  Deployment::Set("device.country", "br");
  // The changed country counts from this call on, and the regional host then replaces the test
  // host chosen before.
  Config().InitData();
  EXPECT_EQ(Config().GetHostURL(), "regional");
}

TEST_F(GameConfigTest, MapsRoomTypesAndDeviceModels) {
  const auto real = [] {
    return std::vector{Config().GetRealRoomType(10), Config().GetRealRoomType(17), Config().GetRealRoomType(18),
                       Config().GetRealRoomType(5)};
  };
  // Free sitting is on at first: 17 becomes 10 and 18 becomes 14. Once it is off, 10 becomes 17
  // instead; 5 stays the same either way.
  EXPECT_THAT(real(), ElementsAre(10, 10, 14, 5));
  Config().setbFreeSitMode(false);
  EXPECT_THAT(real(), ElementsAre(17, 17, 18, 5));
  EXPECT_EQ(GameConfig::GetDeviceWithModel("iPad2,5"), "iPad Mini 1");
  EXPECT_EQ(GameConfig::GetDeviceWithModel("iPad2,8"), "iPad2,8");
}

TEST_F(GameConfigTest, MeasuresTheDeviceOnceAfterASecond) {
  Config().UpFPS(0.75f);
  EXPECT_EQ(Config().getdeviceCapa(), DeviceCapacity::Unmeasured);
  // 0.75 + 0.25 reaches exactly one second, as both are exact in binary.
  Config().UpFPS(0.25f);
  EXPECT_EQ(Config().getdeviceCapa(), DeviceCapacity::Fast);
}

TEST_F(GameConfigTest, HelpComesInTheCurrentLanguageWithPlainLineEnds) {
  FileStream container;
  container.appendNewData("a\r\nb\rc", "en/rules.txt", 6);
  WriteFile("String.bundle/helpconfig.data", container.Pack());
  // Cut to 30 bytes, the second container cannot be unpacked; getInstance() reports it and still
  // serves the first.
  WriteFile("championhelp.data", container.Pack().substr(0, 30));
  const HelpDataManager& help = *HelpDataManager::getInstance();
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("championhelp.data")));
  EXPECT_EQ(help.getHelpData("rules"), "a\nb\nc");
  EXPECT_EQ(help.getChampionData("rules"), "请在helpconfig.data文件中添加en/rules.txt");
  Config().SetLocLanguage(Language::Portuguese);
  EXPECT_EQ(help.getHelpData("rules"), "请在helpconfig.data文件中添加pt/rules.txt");
  EXPECT_EQ(TakeProblems().size(), 2u);
}

}  // namespace
