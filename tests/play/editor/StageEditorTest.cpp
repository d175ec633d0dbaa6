// The puzzle stage editor in the real program, offline.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/play/editor/StageEditor.h"

namespace test {
namespace {

TEST_F(StageEditor, TheCellIsThereOnlyWithTheTools) {
  Start({});
  EXPECT_TRUE(game_->Sees("KEY_SET_ABOUT"));
  EXPECT_FALSE(game_->Find(kCell));
}

// A ball taken from a role's square lands where it is dropped, and the arrows move it a point at a time.
TEST_F(StageEditor, BallsAreLaidOutByRoleAndNudged) {
  for (const auto& [language, size, extra] : {std::tuple{"en", "960x640", 0.F}, {"zh-CN", "1136x640", 176.F}}) {
    WriteFile(device_ / "editor/config.xml", kStageA);
    OpenEditor({"--size", size, "--set", std::string("device.language=") + language});
    game_->Screenshot(fmt::format("editor-desk-{}-{}", language, size));
    EXPECT_EQ(PositionShown(), "(0, 0)");
    ASSERT_TRUE(game_->Drag(X(702, extra), 630, X(480, extra), 320, 20));
    ASSERT_TRUE(game_->Wait(10));
    const auto [x, y] = Position();
    // A point a press, 0.7 units on this table; the label rounds.
    for (int press = 0; press < 20; ++press) ASSERT_TRUE(game_->Tap(X(934, extra), 50));
    EXPECT_NEAR(Position().first, x + 14, 1);
    EXPECT_EQ(Position().second, y);
    for (int press = 0; press < 10; ++press) ASSERT_TRUE(game_->Tap(X(900, extra), 80));
    EXPECT_NEAR(Position().second, y + 7, 1);
    game_->Screenshot(fmt::format("editor-ball-{}-{}", language, size));
    ASSERT_TRUE(game_->Tap("EditorBack"));
    EXPECT_TRUE(game_->Until("LobbyLayer"));
    game_.reset();
  }
}

// The first stage of the list opens; its balls go into its table file, and come back after a restart.
TEST_F(StageEditor, ASavedStageComesBackTheSame) {
  WriteFile(device_ / "editor/config.xml", kStageA);
  OpenEditor({"--size", "960x640"});
  EXPECT_EQ(Title(), "A");
  ASSERT_TRUE(game_->Drag(647, 630, 300, 300, 20));
  ASSERT_TRUE(game_->Drag(702, 630, 600, 400, 20));
  ASSERT_TRUE(game_->Drag(702, 630, 650, 250, 20));
  ASSERT_TRUE(game_->Tap("保存地图"));
  ASSERT_TRUE(game_->Wait(5));
  const std::string table = ReadFile(device_ / "editor/A.bin");
  const std::string list = ReadFile(device_ / "editor/config.xml");
  // The cue ball and two target balls, 20 bytes each after the count.
  EXPECT_EQ(table.size(), 4U + 3 * 20);
  EXPECT_THAT(list, testing::HasSubstr(R"(<ball target="2" friend="0" obstacle="0" enemy="0"/>)"));
  game_->Screenshot("editor-saved");
  game_.reset();

  OpenEditor({"--size", "1136x640"});
  ASSERT_TRUE(game_->Tap("保存地图"));
  ASSERT_TRUE(game_->Wait(5));
  EXPECT_EQ(ReadFile(device_ / "editor/A.bin"), table);
  EXPECT_EQ(ReadFile(device_ / "editor/config.xml"), list);
  game_->Screenshot("editor-restarted");
}

// The open stage goes into the game's stage list as 33_1; a stage that the game could not play goes nowhere.
TEST_F(StageEditor, GenerateTestWritesTheGamesStage) {
  WriteFile(device_ / "editor/config.xml", kStageA);
  OpenEditor({"--size", "960x640"});
  ASSERT_TRUE(game_->Drag(647, 630, 300, 300, 20));
  ASSERT_TRUE(game_->Drag(702, 630, 600, 400, 20));
  ASSERT_TRUE(game_->Tap("生成测试"));
  EXPECT_TRUE(game_->Until("测试关卡已生成: 33_1"));
  game_->Screenshot("editor-generated");
  EXPECT_EQ(ReadFile(device_ / "res/mapData/33_1.bin"), ReadFile(device_ / "editor/A.bin"));
  EXPECT_EQ(ReadFile(device_ / "res/mapData/33_1.bin").size(), 44U);
  const std::string list = ReadFile(device_ / "res/mapData/33.xml");
  game_.reset();

  WriteFile(device_ / "editor/config.xml",
            R"(<stage name="A"><calc><star name="1" radius="15" pos="0,1"/><star name="2" radius="15" pos="0,1"/>)"
            R"(<star name="3" radius="15" pos="0,1"/></calc><event><result name="4" index="0" type="show"/>)"
            R"(</event></stage>)");
  OpenEditor({});
  ASSERT_TRUE(game_->Tap("生成测试"));
  EXPECT_TRUE(game_->Until("效果 4 不能作用于母球"));
  EXPECT_EQ(ReadFile(device_ / "res/mapData/33.xml"), list);
}

TEST_F(StageEditor, AnUnreadableListIsKeptAside) {
  constexpr char kBroken[] = "<stage name=\"A\"><ball";
  WriteFile(device_ / "editor/config.xml", kBroken);
  OpenEditor({});
  EXPECT_TRUE(game_->Until("config.xml 无法读取, 已另存为 config.xml.unreadable"));
  // The next save starts a new list.
  ASSERT_TRUE(game_->Until("MODE_TAG_NEWBINLAYER"));
  ASSERT_TRUE(road::Fill(*game_, "EditorStageName", "B"));
  ASSERT_TRUE(game_->Tap("EditorStageNameOk"));
  ASSERT_TRUE(game_->UntilGone("MODE_TAG_NEWBINLAYER"));
  EXPECT_EQ(ReadFile(device_ / "editor/config.xml.unreadable"), kBroken);
  EXPECT_THAT(ReadFile(device_ / "editor/config.xml"), testing::HasSubstr(R"(<stage name="B">)"));
}

// On an empty folder the editor asks for a first stage; the name becomes a file's, so some are refused.
TEST_F(StageEditor, StageNamesAreCheckedBeforeAnythingIsWritten) {
  OpenEditor({"--size", "1136x640"});
  ASSERT_TRUE(game_->Until("MODE_TAG_NEWBINLAYER"));
  game_->Screenshot("editor-new-stage");
  // With no stage open, a name must be given.
  EXPECT_FALSE(game_->Find("NAME_BUTTON_CLOSE"));
  struct Refusal {
    const char* name;
    const char* toast;
  };
  for (const Refusal& refusal :
       {Refusal{"", "名称不能为空"}, Refusal{"../x", "名称不能含有 / \\ 或 .."},
        Refusal{"a/b", "名称不能含有 / \\ 或 .."}, Refusal{"a\\b", "名称不能含有 / \\ 或 .."}}) {
    ASSERT_TRUE(road::Fill(*game_, "EditorStageName", refusal.name));
    ASSERT_TRUE(game_->Tap("EditorStageNameOk"));
    EXPECT_TRUE(game_->Until(refusal.toast)) << refusal.name;
    EXPECT_TRUE(game_->Sees("MODE_TAG_NEWBINLAYER")) << refusal.name;
    EXPECT_FALSE(std::filesystem::exists(device_ / "editor")) << refusal.name;
    EXPECT_FALSE(std::filesystem::exists(device_ / "x.bin"));
  }
  ASSERT_TRUE(road::Fill(*game_, "EditorStageName", "S1"));
  ASSERT_TRUE(game_->Tap("EditorStageNameOk"));
  ASSERT_TRUE(game_->UntilGone("MODE_TAG_NEWBINLAYER"));
  EXPECT_EQ(Title(), "S1");
  EXPECT_THAT(ReadFile(device_ / "editor/config.xml"), testing::HasSubstr(R"(<stage name="S1">)"));

  // A taken name.
  ASSERT_TRUE(game_->Tap("选择文件"));
  ASSERT_TRUE(game_->Until("MODE_TAG_BINFILE"));
  game_->Screenshot("editor-stage-list");
  ASSERT_TRUE(game_->Tap("NEW"));
  ASSERT_TRUE(game_->Until("MODE_TAG_NEWBINLAYER"));
  ASSERT_TRUE(road::Fill(*game_, "EditorStageName", "S1"));
  ASSERT_TRUE(game_->Tap("EditorStageNameOk"));
  EXPECT_TRUE(game_->Until("关卡名称已存在!"));
  ASSERT_TRUE(game_->Tap("NAME_BUTTON_CLOSE"));
  ASSERT_TRUE(game_->UntilGone("MODE_TAG_NEWBINLAYER"));
  ASSERT_TRUE(game_->Tap("S1"));
  ASSERT_TRUE(game_->UntilGone("MODE_TAG_BINFILE"));

  // Save as moves the stage, files and all.
  ASSERT_TRUE(game_->Drag(X(647, 176), 630, 500, 300, 20));
  ASSERT_TRUE(game_->Tap("保存地图"));
  ASSERT_TRUE(game_->Wait(5));
  EXPECT_TRUE(std::filesystem::exists(device_ / "editor/S1.bin"));
  ASSERT_TRUE(game_->Tap("另存为"));
  ASSERT_TRUE(game_->Until("MODE_TAG_NEWBINLAYER"));
  game_->Screenshot("editor-save-as");
  ASSERT_TRUE(road::Fill(*game_, "EditorStageName", "S2"));
  ASSERT_TRUE(game_->Tap("EditorStageNameOk"));
  ASSERT_TRUE(game_->UntilGone("MODE_TAG_NEWBINLAYER"));
  EXPECT_EQ(Title(), "S2");
  EXPECT_FALSE(std::filesystem::exists(device_ / "editor/S1.bin"));
  EXPECT_EQ(ReadFile(device_ / "editor/S2.bin").size(), 24U);
  const std::string list = ReadFile(device_ / "editor/config.xml");
  EXPECT_THAT(list, testing::HasSubstr(R"(<stage name="S2">)"));
  EXPECT_THAT(list, testing::Not(testing::HasSubstr("S1")));
}

}  // namespace
}  // namespace test
