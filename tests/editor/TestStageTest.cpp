#include <gmock/gmock.h>

#include "editor/StageList.h"
#include "editor/TestStage.h"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr char kCard[] =
    R"(<stage celebrityId="33" lvId="2" type="new_puzzle"><score pass_score="700"/></stage>)"
    R"(<stage celebrityId="33" lvId="1" type="new_puzzle"><method path="33_1.bin" total_cue="4"/>)"
    R"(<score pass_score="500"/></stage>)"
    R"(<stage celebrityId="33" lvId="3" type="normal"><score pass_score="900" specify="3"/></stage>)";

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
  EXPECT_THAT(*list, Not(HasSubstr(R"(pass_score="500")")));
  EXPECT_THAT(*list, HasSubstr(R"(type="hole" index="2")"));
  // In its place, between the other two.
  EXPECT_LT(list->find(R"(lvId="2")"), list->find(R"(lvId="1")"));
  EXPECT_LT(list->find(R"(lvId="1")"), list->find(R"(lvId="3")"));

  EXPECT_FALSE(editor::ReplaceTestStage(R"(<stage celebrityId="33" lvId="2"/>)", test));
}

TEST(TestStage, WhatTheGameCannotPlayIsRefused) {
  EXPECT_EQ(editor::TestRefusal(Edited()), "");
  const auto refusal = [](auto change) {
    TargetBallInfo stage = Edited();
    change(stage);
    return editor::TestRefusal(stage);
  };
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
  EXPECT_THAT(refusal([](TargetBallInfo& s) {
                s.events[0].results[0].type = MapResultType::Move;
                s.events[0].results[0].track.halfPeriod = -1;
              }),
              HasSubstr("效果 5 的半周期"));
}

}  // namespace
