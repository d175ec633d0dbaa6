/*
 * Feeds a stage made in the editor through the steps that lead to a test in the game, and checks
 * the result of each step. TestStageOf merges the edited stage into an existing entry, and
 * ReplaceTestStage puts that entry into the text of a card's stage list. TestRefusal answers for
 * the edited stage alone, and GameRefusal takes the finished list, the entry and the bytes of the
 * ball layout. Both refusals return an empty string when the stage may be played and otherwise a
 * message for the user, so the tests compare text.
 */
#include <gmock/gmock.h>

#include "editor/StageList.h"
#include "editor/TestStage.h"
#include "engine/io/FileIo.h"
#include "framework/stage/StageFiles.h"
#include "tests/support/stage/StageRig.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// The stages stand in the order 2, 1, 3 on purpose: a replacement that sorted by lvId or appended
// at the end would break the order checks below.
constexpr char kCard[] =
    R"(<stage celebrityId="33" lvId="2" type="new_puzzle"><score pass_score="700"/></stage>)"
    R"(<stage celebrityId="33" lvId="1" type="new_puzzle"><method path="33_1.bin" total_cue="4"/>)"
    R"(<score pass_score="500"/></stage>)"
    R"(<stage celebrityId="33" lvId="3" type="normal"><score pass_score="900" specify="3"/></stage>)";

// A stage that passes every check. The refusal cases each spoil one thing in it, so it must stay
// acceptable or they would prove nothing.
TargetBallInfo Edited() {
  TargetBallInfo stage = editor::NewStage("Try");
  stage.target = 2;
  stage.events.resize(1);
  stage.events[0].switches = {{.name = 4, .type = MapSwitchType::Hole, .hole = {2}}};
  stage.events[0].results = {{.name = 5, .index = 1, .type = MapResultType::Show, .defaultOn = true}};
  return stage;
}

// The card's other stages keep their scores; the test stage takes the editor's events and ten cues.
TEST(TestStage, OnlyTheTestStageChanges) {
  MapData entry;
  entry.celebrityId = 33;
  entry.lvId = 1;
  entry.mode = MapMode::NewPuzzle;
  entry.path = "33_1.bin";
  const MapData test = editor::TestStageOf(entry, Edited());
  EXPECT_EQ(test.total_cue, 10);
  EXPECT_EQ(test.target_ball, 2);
  const auto list = editor::ReplaceTestStage(kCard, test);
  ASSERT_TRUE(list);
  EXPECT_THAT(*list, HasSubstr(R"(pass_score="700")"));
  EXPECT_THAT(*list, HasSubstr(R"(pass_score="900" specify="3")"));
  // The score of 500 belonged to the replaced stage, and the new entry sets none, so finding it
  // would mean that the old element survived.
  EXPECT_THAT(*list, Not(HasSubstr(R"(pass_score="500")")));
  EXPECT_THAT(*list, HasSubstr(R"(type="hole" index="2")"));
  // In its place, between the other two.
  EXPECT_LT(list->find(R"(lvId="2")"), list->find(R"(lvId="1")"));
  EXPECT_LT(list->find(R"(lvId="1")"), list->find(R"(lvId="3")"));

  // This list has no stage with lvId 1, so there is nothing to replace and no list comes back.
  EXPECT_FALSE(editor::ReplaceTestStage(R"(<stage celebrityId="33" lvId="2"/>)", test));
}

TEST(TestStage, WhatTheGameCannotPlayIsRefused) {
  EXPECT_EQ(editor::TestRefusal(Edited()), "");
  // Every case starts from a fresh stage, so one change cannot cause the refusal that the next
  // case expects.
  const auto refusal = [](auto change) {
    TargetBallInfo stage = Edited();
    change(stage);
    return editor::TestRefusal(stage);
  };
  // Stars have no names, so the message counts them from one: stars[1] is reported as 2. Switches
  // and results are reported by their own name instead, such as 5 or 6.
  EXPECT_THAT(refusal([](TargetBallInfo& s) { s.stars[1].radius = 0; }), HasSubstr("星星 2"));
  EXPECT_THAT(refusal([](TargetBallInfo& s) {
                s.stars[2].kind = MapStarKind::Moving;
                s.stars[2].track.halfPeriod = 0;
              }),
              HasSubstr("星星 3 的半周期"));
  EXPECT_THAT(refusal([](TargetBallInfo& s) { s.events[0].results[0].index = 0; }), HasSubstr("效果 5"));
  EXPECT_THAT(refusal([](TargetBallInfo& s) {
                s.events[0].switches[0] = {.name = 6, .type = MapSwitchType::Push, .push = {{0, 0}, 0, 1}};
              }),
              HasSubstr("开关 6"));
  // A half period below zero is refused like the zero above, here for a moving ball instead of a
  // moving star.
  EXPECT_THAT(refusal([](TargetBallInfo& s) {
                s.events[0].results[0].type = MapResultType::Move;
                s.events[0].results[0].track.halfPeriod = -1;
              }),
              HasSubstr("效果 5 的半周期"));
  // Kept from the stage list, but beyond the table.
  EXPECT_THAT(refusal([](TargetBallInfo& s) { s.events[0].results[0].index = 20; }), HasSubstr("效果 5 的球号"));
  EXPECT_THAT(refusal([](TargetBallInfo& s) {
                s.events[0].switches[0] = {.name = 6, .type = MapSwitchType::Hole, .hole = {6}};
              }),
              HasSubstr("开关 6 超出"));
}

// The game's own stage logic judges the stage, with the balls that are about to replace those on disk.
TEST(TestStage, TheGameJudgesTheNewBalls) {
  test::StageFolder folder;
  // Writes the layout into the folder and reads the same file back as bytes. Each call replaces
  // the file, so the layout written last is the one that stays on disk.
  const auto layout = [&folder](const std::vector<test::LayoutBall>& balls) {
    folder.WriteLayout(balls);
    return engine::ReadWholeFile(std::filesystem::path(folder.ListPath()).parent_path() / "balls").value_or("");
  };
  const std::string edited = layout({{0, {0, 0}}, {1, {0, 15}}, {2, {-20, 8}, true}});
  // Still on disk: three balls that are not fixed.
  const std::string old = layout({{0, {0, 0}}, {1, {0, 15}}, {2, {0, -15}}, {3, {-20, 8}}});
  MapData test;
  test.celebrityId = 33;
  test.lvId = 1;
  test.mode = MapMode::NewPuzzle;
  test.path = "balls";
  test.total_cue = 10;
  test.target_ball = 1;
  test.stars = editor::NewStage("Try").stars;
  // Turns one stage into the XML text of a stage list, through the same SaveMap that StageFiles
  // offers.
  const auto list = [&test](const MapData& stage) {
    tinyxml2::XMLDocument document;
    StageFiles::SaveMap(stage, document);
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return std::string(printer.CStr());
  };
  // The folder holds the old layout by now, yet the edited one is accepted and the old one refused
  // with the same list: the bytes passed in decide, not the file.
  EXPECT_EQ(editor::GameRefusal(list(test), test, edited), "");
  EXPECT_EQ(editor::GameRefusal(list(test), test, old), "错误：固定球没有配置固定属性！");

  MapData moving = test;
  moving.events.resize(1);
  moving.events[0].switches = {{.name = 4, .type = MapSwitchType::Hole, .hole = {2}}};
  MapPuzzleSwitchResult move{.name = 5, .index = 1, .type = MapResultType::Move, .defaultOn = true};
  move.track = {.type = MapTrackType::Arc, .halfPeriod = 2, .arc = {{-100, 0}, 40, 90, 200}};
  moving.events[0].results = {move};
  // The result moves ball 1, which the edited layout does not mark as fixed. Ball 2 is marked with
  // true, so the same movement passes once the index is 2.
  EXPECT_EQ(editor::GameRefusal(list(moving), moving, edited), "错误：运动球只能是固定球！");
  moving.events[0].results[0].index = 2;
  EXPECT_EQ(editor::GameRefusal(list(moving), moving, edited), "");
  // Text that is not complete XML gives a message of its own and not one of the game's errors.
  EXPECT_EQ(editor::GameRefusal("<stage", test, edited), "游戏无法载入此关卡");
}

}  // namespace
