// The puzzle stage editor in the real program, offline.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "tests/play/editor/StageEditor.h"

namespace test {
namespace {

TEST_F(StageEditor, TheCellIsThereOnlyWithTheTools) {
  Start({});
  EXPECT_TRUE(game_->Sees("KEY_SET_ABOUT"));
  EXPECT_FALSE(game_->Find(kCell));
}

// Every text on the desk stands clear of the others and of the buttons, and every control is whole on the screen.
void ExpectNothingCovered(Game& game, std::string_view size) {
  const std::vector<Game::Node> tree = game.Tree();
  std::vector<Game::Node> texts, buttons;
  for (const Game::Node& node : tree) {
    // The stage's own drawing (the stars' numbers) stands where the stage puts it.
    const bool drawn = std::ranges::all_of(node.text, [](char c) { return c >= '0' && c <= '9'; });
    if (!node.text.empty() && !drawn) texts.push_back(node);
    if (node.name.starts_with("Editor") || node.name.starts_with("BallMoveMenuTag") ||
        (node.picture.empty() && node.text.empty() && !node.name.empty() && node.name.find('_') == std::string::npos))
      buttons.push_back(node);
  }
  const auto overlap = [](const Game::Node& a, const Game::Node& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  const auto inside = [](const Game::Node& inner, const Game::Node& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
  };
  const float width = size == "960x640" ? 960 : 1136;
  for (const Game::Node& button : buttons) {
    if (button.width == 0) continue;
    EXPECT_TRUE(button.x >= 0 && button.y >= 0 && button.x + button.width <= width && button.y + button.height <= 640)
        << button.name << " is cut at " << size;
  }
  for (std::size_t a = 0; a < texts.size(); ++a) {
    for (std::size_t b = a + 1; b < texts.size(); ++b)
      EXPECT_FALSE(overlap(texts[a], texts[b])) << texts[a].text << " and " << texts[b].text << " at " << size;
    for (const Game::Node& button : buttons) {
      // A caption or a role's name on its own face.
      if (button.width == 0 || inside(texts[a], button)) continue;
      EXPECT_FALSE(overlap(texts[a], button)) << button.name << " covers " << texts[a].text << " at " << size;
    }
  }
  EXPECT_THAT(game.CrampedCaptions(), testing::IsEmpty()) << size;
}

// A ball taken from a role's square lands where it is dropped, and the arrows move it a point at a time.
TEST_F(StageEditor, BallsAreLaidOutByRoleAndNudged) {
  for (const auto& [language, size, extra] : kScreens) {
    WriteFile(device_ / "editor/config.xml", kStageA);
    OpenEditor({"--size", size, "--set", std::string("device.language=") + language});
    game_->Screenshot(fmt::format("editor-desk-{}-{}", language, size));
    ExpectNothingCovered(*game_, size);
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

// The two dialogs as tall as the editor's screen and more close by a button that is whole on it, at either width.
TEST_F(StageEditor, TheTallListsCloseByAButtonOnTheScreen) {
  for (const Screen& screen : {kScreens[0], kScreens[1]}) {
    WriteFile(device_ / "editor/config.xml", kStageA);
    OpenEditor({"--size", screen.size, "--set", std::string("device.language=") + screen.language});
    const float width = screen.size == std::string_view("960x640") ? 960 : 1136;
    for (const auto& [opener, dialog] :
         {std::pair{"选择文件", "MODE_TAG_BINFILE"}, {"事件列表", "MODE_TAG_EVENTLAYER"}}) {
      ASSERT_TRUE(game_->Tap(opener));
      ASSERT_TRUE(game_->Until(dialog));
      ASSERT_TRUE(game_->Wait(20));
      game_->Screenshot(fmt::format("editor-{}-{}-{}", dialog, screen.language, screen.size));
      const auto close = game_->Find("NAME_BUTTON_CLOSE");
      ASSERT_TRUE(close) << dialog;
      // The tree tells only what the screen shows of a node; the button is as high as it is wide.
      EXPECT_NEAR(close->height, close->width, 4) << dialog << " at " << screen.size;
      EXPECT_TRUE(close->x >= 0 && close->y >= 0 && close->x + close->width <= width && close->y + close->height <= 640)
          << dialog << " at " << screen.size;
      EXPECT_THAT(game_->CrampedCaptions(), testing::IsEmpty()) << dialog;
      ASSERT_TRUE(game_->Tap("NAME_BUTTON_CLOSE"));
      ASSERT_TRUE(game_->UntilGone(dialog));
    }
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

// A list that is there but may not be read is no missing list: it is put aside and told, never saved over.
TEST_F(StageEditor, AListThatMayNotBeOpenedIsKeptAsideToo) {
  namespace fs = std::filesystem;
  struct Kind {
    const char* name;
    fs::file_type aside;
  };
  std::vector<Kind> kinds = {{"folder", fs::file_type::directory}, {"fifo", fs::file_type::fifo}};
  if (const auto prefix = KeptOutOfUnreadableFiles()) {
    prefix_ = *prefix;
    kinds.push_back({"mode 000", fs::file_type::regular});
  }
  for (const auto& [kind, aside] : kinds) {
    fs::remove_all(device_ / "editor");
    fs::create_directories(device_ / "editor");
    if (kind == std::string_view("folder")) {
      WriteFile(device_ / "editor/config.xml/kept", "stages");
    } else if (kind == std::string_view("fifo")) {
      ASSERT_EQ(::mkfifo((device_ / "editor/config.xml").c_str(), 0600), 0);
    } else {
      WriteFile(device_ / "editor/config.xml", kStageA);
      fs::permissions(device_ / "editor/config.xml", fs::perms::none);
    }
    OpenEditor({});
    EXPECT_TRUE(game_->Until("config.xml 无法读取, 已另存为 config.xml.unreadable")) << kind;
    game_->Screenshot(fmt::format("editor-list-{}", kind));
    ASSERT_TRUE(game_->Until("MODE_TAG_NEWBINLAYER"));
    ASSERT_TRUE(road::Fill(*game_, "EditorStageName", "B"));
    ASSERT_TRUE(game_->Tap("EditorStageNameOk"));
    ASSERT_TRUE(game_->UntilGone("MODE_TAG_NEWBINLAYER"));
    EXPECT_THAT(ReadFile(device_ / "editor/config.xml"), testing::HasSubstr(R"(<stage name="B">)")) << kind;
    EXPECT_EQ(fs::status(device_ / "editor/config.xml.unreadable").type(), aside) << kind;
    if (kind == std::string_view("folder")) {
      EXPECT_EQ(ReadFile(device_ / "editor/config.xml.unreadable/kept"), "stages");
    }
    game_.reset();
  }
}

// An empty list is one with no stages: nothing to put aside or to tell of.
TEST_F(StageEditor, AnEmptyListHasNoStages) {
  WriteFile(device_ / "editor/config.xml", "");
  OpenEditor({});
  ASSERT_TRUE(game_->Until("MODE_TAG_NEWBINLAYER"));
  EXPECT_FALSE(game_->Find("config.xml 无法读取, 已另存为 config.xml.unreadable"));
  EXPECT_FALSE(std::filesystem::exists(device_ / "editor/config.xml.unreadable"));
  ASSERT_TRUE(road::Fill(*game_, "EditorStageName", "B"));
  ASSERT_TRUE(game_->Tap("EditorStageNameOk"));
  ASSERT_TRUE(game_->UntilGone("MODE_TAG_NEWBINLAYER"));
  EXPECT_THAT(ReadFile(device_ / "editor/config.xml"), testing::HasSubstr(R"(<stage name="B">)"));
}

// Stages the list holds but that cannot be opened (an empty name, one that would leave the folder) stay in the list,
// do not open, and do not stand in for an open stage.
TEST_F(StageEditor, StagesThatCannotBeOpenedAreKeptButNotOpened) {
  WriteFile(device_ / "editor/config.xml", std::string(R"(<stage name=""/><stage name="../evil"><ball target="3"/>)") +
                                               R"(</stage>)" + (kStageA + std::string_view(kStageA).find("<stage")));
  OpenEditor({});
  EXPECT_EQ(Title(), "A");
  ASSERT_TRUE(game_->Wait(40));
  EXPECT_FALSE(game_->Find("MODE_TAG_NEWBINLAYER"));
  ASSERT_TRUE(game_->Tap("选择文件"));
  ASSERT_TRUE(game_->Until("MODE_TAG_BINFILE"));
  ASSERT_TRUE(game_->Tap("../evil"));
  EXPECT_TRUE(game_->Until("关卡名称 ../evil 不能用作文件名, 未打开"));
  game_->Screenshot("editor-unsafe-name");
  ASSERT_TRUE(game_->UntilGone("MODE_TAG_BINFILE"));
  EXPECT_EQ(Title(), "A");
  ASSERT_TRUE(game_->Tap("保存地图"));
  ASSERT_TRUE(game_->Wait(5));
  const std::string list = ReadFile(device_ / "editor/config.xml");
  EXPECT_THAT(list, testing::HasSubstr(R"(<stage name="../evil">)"));
  EXPECT_THAT(list, testing::HasSubstr(R"(<ball target="3")"));
  EXPECT_TRUE(std::filesystem::exists(device_ / "editor/A.bin"));
  EXPECT_FALSE(std::filesystem::exists(device_ / "evil.bin"));
}

// What the table has not got is told of when the stage opens, and a save gives it back as it was.
TEST_F(StageEditor, EntriesBeyondTheTableAreToldAndKept) {
  std::string list = kStageA;
  list.insert(list.find("</stage>"), R"(<event><switch name="4" type="hole" index="6"/>)"
                                     R"(<result index="20" name="5" type="show" default="on"/></event>)");
  WriteFile(device_ / "editor/config.xml", list);
  OpenEditor({});
  EXPECT_TRUE(game_->Until("关卡 A 有 2 项超出球台的范围, 已保留但不显示"));
  ASSERT_TRUE(game_->Tap("保存地图"));
  ASSERT_TRUE(game_->Wait(5));
  const std::string saved = ReadFile(device_ / "editor/config.xml");
  EXPECT_THAT(saved, testing::HasSubstr(R"(<switch name="4" type="hole" index="6"/>)"));
  EXPECT_THAT(saved, testing::HasSubstr(R"(<result index="20" name="5" type="show")"));
}

// With no stage open the star dialog has nothing to edit, and nothing is added for it.
TEST_F(StageEditor, TheStarButtonWantsAnOpenStage) {
  Start({"--set", "app.tools=1"});
  ASSERT_TRUE(game_->Tap(kCell));
  ASSERT_TRUE(game_->Until("PuzzleEditGameDesk"));
  // Between the desk's first frame and the new-stage dialog, which comes by itself a moment later.
  for (int frame = 0; frame < 120 && !game_->Find("没有打开的关卡") && !game_->Find("MODE_TAG_NEWBINLAYER"); ++frame)
    ASSERT_TRUE(game_->Tap(378, 50));
  EXPECT_TRUE(game_->Find("没有打开的关卡"));
  ASSERT_TRUE(game_->Until("MODE_TAG_NEWBINLAYER"));
  EXPECT_FALSE(game_->Find("MODE_TAG_PUZZLESTAR"));
  ASSERT_TRUE(road::Fill(*game_, "EditorStageName", "A"));
  ASSERT_TRUE(game_->Tap("EditorStageNameOk"));
  ASSERT_TRUE(game_->UntilGone("MODE_TAG_NEWBINLAYER"));
  EXPECT_THAT(ReadFile(device_ / "editor/config.xml"), testing::Not(testing::HasSubstr(R"(<stage name="">)")));
  game_.reset();
  OpenEditor({});
  EXPECT_EQ(Title(), "A");
  EXPECT_FALSE(game_->Find("MODE_TAG_NEWBINLAYER"));
}

// Save as over an old table that will not go: the stage moves, the old file stays, and the game goes on.
TEST_F(StageEditor, SaveAsKeepsAnOldTableItCannotRemove) {
  WriteFile(device_ / "editor/config.xml", kStageA);
  OpenEditor({"--size", "960x640"});
  ASSERT_TRUE(game_->Drag(647, 630, 300, 300, 20));
  ASSERT_TRUE(game_->Tap("保存地图"));
  ASSERT_TRUE(game_->Wait(5));
  // Read when the stage opened; a folder with something in it by now.
  std::filesystem::remove(device_ / "editor/A.bin");
  WriteFile(device_ / "editor/A.bin/kept", "table");
  ASSERT_TRUE(game_->Tap("另存为"));
  ASSERT_TRUE(game_->Until("MODE_TAG_NEWBINLAYER"));
  ASSERT_TRUE(road::Fill(*game_, "EditorStageName", "B"));
  ASSERT_TRUE(game_->Tap("EditorStageNameOk"));
  EXPECT_TRUE(game_->Until("旧的桌面文件 A.bin 无法删除, 已保留"));
  game_->Screenshot("editor-save-as-kept");
  EXPECT_EQ(Title(), "B");
  EXPECT_EQ(ReadFile(device_ / "editor/B.bin").size(), 24U);
  EXPECT_EQ(ReadFile(device_ / "editor/A.bin/kept"), "table");
  EXPECT_THAT(ReadFile(device_ / "editor/config.xml"), testing::HasSubstr(R"(<stage name="B">)"));
  ASSERT_TRUE(game_->Tap("保存地图"));
  ASSERT_TRUE(game_->Wait(5));
  EXPECT_TRUE(game_->Sees("PuzzleEditGameDesk"));
}

// A table file that is there but may not be read opens empty, is told, and is never saved over.
TEST_F(StageEditor, AnUnreadableTableIsNotSavedOver) {
  WriteFile(device_ / "editor/config.xml", kStageA);
  WriteFile(device_ / "editor/A.bin/kept", "table");
  OpenEditor({});
  EXPECT_TRUE(game_->Until("A.bin 无法读取, 保存时不会覆盖它"));
  ASSERT_TRUE(game_->Drag(647, 630, 300, 300, 20));
  ASSERT_TRUE(game_->Tap("保存地图"));
  EXPECT_TRUE(game_->Until("A.bin 无法读取, 未保存"));
  EXPECT_EQ(ReadFile(device_ / "editor/A.bin/kept"), "table");
}

// Stage 33_1 is the table file and the list together: when the list cannot be written the table goes back.
TEST_F(StageEditor, AFailedGenerateTestLeavesTheCardAsItWas) {
  WriteFile(device_ / "editor/config.xml", kStageA);
  OpenEditor({"--size", "960x640"});
  ASSERT_TRUE(game_->Drag(647, 630, 300, 300, 20));
  ASSERT_TRUE(game_->Drag(702, 630, 600, 400, 20));
  ASSERT_TRUE(game_->Tap("生成测试"));
  ASSERT_TRUE(game_->Until("测试关卡已生成: 33_1"));
  const std::string table = ReadFile(device_ / "res/mapData/33_1.bin");
  // The game's list can no longer be replaced; the shipped one is read in its place.
  std::filesystem::remove(device_ / "res/mapData/33.xml");
  WriteFile(device_ / "res/mapData/33.xml/kept", "list");
  ASSERT_TRUE(game_->Drag(702, 630, 500, 250, 20));
  ASSERT_TRUE(game_->Tap("生成测试"));
  EXPECT_TRUE(game_->Until("生成测试失败"));
  EXPECT_EQ(ReadFile(device_ / "res/mapData/33_1.bin"), table);
  game_.reset();

  // With no table of the editor's before, none is left after.
  std::filesystem::remove(device_ / "res/mapData/33_1.bin");
  OpenEditor({});
  ASSERT_TRUE(game_->Tap("生成测试"));
  EXPECT_TRUE(game_->Until("生成测试失败"));
  EXPECT_FALSE(std::filesystem::exists(device_ / "res/mapData/33_1.bin"));
}

// On an empty folder the editor asks for a first stage; the name becomes a file's, so some are refused.
TEST_F(StageEditor, StageNamesAreCheckedBeforeAnythingIsWritten) {
  static const std::string kLongName = [] {
    std::string name;
    for (int character = 0; character < 64; ++character) name += "\U0001F3B1";
    return name;
  }();
  OpenEditor({"--size", "1136x640"});
  ASSERT_TRUE(game_->Until("MODE_TAG_NEWBINLAYER"));
  game_->Screenshot("editor-new-stage");
  // With no stage open, a name must be given.
  EXPECT_FALSE(game_->Find("NAME_BUTTON_CLOSE"));
  struct Refusal {
    const char* name;
    const char* toast;
  };
  for (const Refusal& refusal : {Refusal{"", "名称不能为空"}, Refusal{"../x", "名称不能含有 / \\ 或 .."},
                                 Refusal{"a/b", "名称不能含有 / \\ 或 .."}, Refusal{"a\\b", "名称不能含有 / \\ 或 .."},
                                 // Sixty-four characters of four bytes each: more than a file name holds.
                                 Refusal{kLongName.c_str(), "名称太长"}}) {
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
