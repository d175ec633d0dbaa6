/*
 * Checks the text form of the puzzle stages: what is written reads back the same, and odd input is
 * mended, kept or refused by fixed rules. Most tests go through Read, which parses into an empty
 * map, while the test of kept names passes a map that already holds a stage. Stage names are
 * checked on their own, since they become file names.
 */
#include <gmock/gmock.h>

#include "editor/StageList.h"

using testing::HasSubstr;

namespace {

constexpr char kDeclaration[] = R"(<?xml version="1.0" encoding="UTF-8"?>)";

// One of every kind of star, switch and effect.
TargetBallInfo Full() {
  TargetBallInfo stage;
  stage.name = "Full";
  stage.target = 2;
  stage.friendBalls = 1;
  stage.obstacle = 3;
  stage.enemy = 1;
  stage.stars[0] = {.name = 1, .radius = 15, .pos = {10.5F, -20.25F}};
  stage.stars[1].name = 2;
  stage.stars[1].radius = 20;
  stage.stars[1].kind = MapStarKind::Moving;
  stage.stars[1].track = {.halfPeriod = 2, .startTime = 0.5F, .line = {{-100, 0}, {100, 50}}};
  stage.stars[2].name = 3;
  stage.stars[2].radius = 16.5F;
  stage.stars[2].kind = MapStarKind::Moving;
  stage.stars[2].track = {.type = MapTrackType::Arc, .halfPeriod = 3, .arc = {{5, 6}, 40, -90, 90}};

  MapPuzzleEvent event;
  // One switch of each type, each with its own block of values filled in, so that a field lost in
  // writing or reading shows up.
  event.switches.resize(4);
  event.switches[0] = {.name = 4, .type = MapSwitchType::Push, .push = {{1, 2}, 12, 4}};
  event.switches[1] = {.name = 5, .type = MapSwitchType::Boundary, .boundary = {3, -80, 25}};
  event.switches[2] = {.name = 6, .type = MapSwitchType::Hole, .hole = {5}};
  event.switches[3] = {.name = 7, .type = MapSwitchType::Double, .pair = {{3, 4}, 10, true, {-3, -4}, 11, false, 2}};
  event.results.resize(3);
  event.results[0] = {.name = 8, .index = 3, .type = MapResultType::Show, .defaultOn = true};
  event.results[1] = {.name = 9, .index = 4, .type = MapResultType::Teleport, .a = {7, 8}, .b = {-9, 10}};
  event.results[2] = {.name = 10, .index = 5, .type = MapResultType::Move, .defaultOn = false};
  event.results[2].track = {
      .type = MapTrackType::Arc, .halfPeriod = 1, .startTime = 0.25F, .arc = {{0, 0}, 30, 0, 180}};
  // The second event has neither switches nor effects, and must still be there after reading.
  stage.events = {event, MapPuzzleEvent{}};
  return stage;
}

editor::StageMap Read(const std::string& text) {
  editor::StageMap stages;
  // A failed parse is reported with its text, but the test goes on with whatever was read.
  EXPECT_TRUE(editor::ReadStageList(text, stages)) << text;
  return stages;
}

TEST(StageList, AStageComesBackAsItWasWrittenAndWritesTheSameBytes) {
  const editor::StageMap stages = {{"Full", Full()}, {"B", editor::NewStage("B")}};
  const std::string text = editor::WriteStageList(stages);
  // Searching backwards from position 0 can only match at the very start, so the declaration must
  // come first.
  EXPECT_EQ(text.rfind(kDeclaration, 0), 0U) << text;
  // No root: the stages stand at the top, in name order.
  EXPECT_LT(text.find(R"(<stage name="B">)"), text.find(R"(<stage name="Full">)"));
  EXPECT_THAT(text, HasSubstr(R"(ha="true")"));
  EXPECT_THAT(text, HasSubstr(R"(hb="false")"));
  // Positions are written with two decimals, so 10.5 becomes 10.50.
  EXPECT_THAT(text, HasSubstr(R"(pos="10.50,-20.25")"));

  const editor::StageMap back = Read(text);
  ASSERT_EQ(back.size(), 2U);
  // Writing the stages once more catches differences in fields that are not compared one by one
  // below.
  EXPECT_EQ(editor::WriteStageList(back), text);
  const TargetBallInfo& full = back.at("Full");
  EXPECT_EQ(full.enemy, 1);
  EXPECT_EQ(full.obstacle, 3);
  EXPECT_EQ(full.stars[1].track.line.to, (MapItemPos{100, 50}));
  EXPECT_EQ(full.stars[2].track.arc.from, -90);
  ASSERT_EQ(full.events.size(), 2U);
  EXPECT_TRUE(full.events[0].switches[3].pair.ha);
  EXPECT_FALSE(full.events[0].switches[3].pair.hb);
  EXPECT_EQ(full.events[0].results[2].track.startTime, 0.25F);
  EXPECT_EQ(full.events[0].results[1].b, (MapItemPos{-9, 10}));
}

TEST(StageList, TheFirstStageOfANameAndThoseInMemoryAreKept) {
  // Reading adds to the map and does not replace what it holds: "Kept" stays at 5 against the 9 in
  // the text, and the second "A" loses to the first.
  editor::StageMap stages = {{"Kept", TargetBallInfo{.name = "Kept", .target = 5}}};
  ASSERT_TRUE(editor::ReadStageList(R"(<stage name="A"><ball target="1"/></stage><stage name="A"><ball target="2"/>)"
                                    R"(</stage><stage name="Kept"><ball target="9"/></stage>)",
                                    stages));
  EXPECT_EQ(stages.at("A").target, 1);
  EXPECT_EQ(stages.at("Kept").target, 5);
  // Text that breaks off inside an element makes the call return false.
  EXPECT_FALSE(editor::ReadStageList("<stage name=\"A\"><ball", stages));
}

TEST(StageList, StarsReadByTheirSlot) {
  const auto stars = Read(R"(<stage name="S"><calc><star name="0" radius="0.5" pos="1,2"/><other/>)"
                          R"(<star name="-4" radius="15.5" half_period="2" track="line" from="0,0" to="9,9"/>)"
                          R"(<star name="7"/></calc></stage>)")
                         .at("S")
                         .stars;
  // An id of 0 or -4 is no use, so the star gets its slot's number counted from 1: 1 here and 3
  // for the last. The radius of 0.5 is raised to 15, while 15.5 is left alone.
  EXPECT_EQ(stars[0].name, 1);
  EXPECT_EQ(stars[0].radius, 15);
  EXPECT_EQ(stars[0].pos, (MapItemPos{1, 2}));
  // The second element is no star, but takes its slot.
  EXPECT_EQ(stars[1].name, 0);
  EXPECT_EQ(stars[1].radius, 0);
  EXPECT_EQ(stars[2].name, 3);
  EXPECT_EQ(stars[2].radius, 15.5F);
  EXPECT_EQ(stars[2].kind, MapStarKind::Moving);
  EXPECT_EQ(stars[2].track.line.to, (MapItemPos{9, 9}));
}

// What the table has not got (a ball above 15, a seventh cushion or pocket, a sixth colour, a count of 16 balls of a
// role) is kept as written, so that the next save gives it back, and counted, so that the desk can tell of it.
TEST(StageList, SwitchesAndEffectsBeyondTheTableAreKeptAndCounted) {
  // Reads, writes and reads again, so the values checked below have been through a save.
  const std::string text = editor::WriteStageList(
      Read(R"(<stage name="S"><ball target="20" friend="1"/><event>)"
           R"(<switch name="1" type="hole" index="6"/><switch name="2" type="hole" index="5"/>)"
           R"(<switch name="3" type="boundary" index="-1"/><switch name="4" type="push" color="5"/>)"
           R"(<switch name="5" type="double" color="4"/>)"
           R"(<result name="6" index="16" type="show"/><result name="7" index="15" type="show"/>)"
           R"(</event></stage>)"));
  const editor::StageMap back = Read(text);
  const TargetBallInfo& stage = back.at("S");
  EXPECT_EQ(stage.target, 20);
  const MapPuzzleEvent& event = stage.events.at(0);
  ASSERT_EQ(event.switches.size(), 5U);
  EXPECT_EQ(event.switches[0].hole.index, 6);
  EXPECT_EQ(event.switches[2].boundary.index, -1);
  EXPECT_EQ(event.switches[3].push.color, 5);
  ASSERT_EQ(event.results.size(), 2U);
  EXPECT_EQ(event.results[0].index, 16);
  // The five are the 20 target balls, pocket 6, cushion -1, colour 5 and ball 16. Pocket 5, colour
  // 4 and ball 15 are the last ones the table has and do not count.
  EXPECT_EQ(editor::CountBeyondTable(stage), 5U);
  EXPECT_EQ(editor::CountBeyondTable(Full()), 0U);
}

TEST(StageList, NamesThatCouldLeaveTheFolderAreRefused) {
  // Two dots are refused even in the middle of a name, while a single dot, as in "a.b" below, is
  // allowed.
  for (const char* name : {"", "..", "../x", "a/b", "a\\b", "x..y"})
    EXPECT_FALSE(editor::IsSafeStageName(name)) << name;
  for (const char* name : {"NEW", "33_1", "关卡 1", "a.b"}) EXPECT_TRUE(editor::IsSafeStageName(name)) << name;
  // A file name holds 255 bytes, with ".bin" and ".saving" after the stage's: four-byte characters count four.
  std::string longest;
  for (int character = 0; character < 61; ++character) longest += "\U0001F3B1";
  EXPECT_TRUE(editor::IsSafeStageName(longest));
  // The two endings take 4 and 7 bytes, which leaves 255 - 11 = 244 for the name. The 61
  // characters above come to the same 244.
  EXPECT_TRUE(editor::IsSafeStageName(std::string(244, 'a')));
  EXPECT_FALSE(editor::IsSafeStageName(std::string(245, 'a')));
  // Three more characters make 64, or 256 bytes, which is too long even without the endings.
  for (int character = 61; character < 64; ++character) longest += "\U0001F3B1";
  EXPECT_TRUE(editor::IsStageNameTooLong(longest));
  EXPECT_FALSE(editor::IsSafeStageName(longest));
}

}  // namespace
