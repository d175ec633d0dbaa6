/*
 * Checks the bookkeeping the puzzle editor does when balls and items change, and its conversion
 * between stage units and view points. Effects refer to balls by number, so they must follow the
 * renumbering text the table sends, such as "3-4;2-3;", and go when their ball goes. New ids are
 * drawn from a counter that skips those in use.
 */
#include <gtest/gtest.h>

#include "editor/EditorStage.h"
#include "editor/TableUnits.h"

namespace {

MapPuzzleSwitchResult Effect(std::int32_t id, std::int32_t ball) {
  MapPuzzleSwitchResult effect;
  effect.name = id;
  effect.index = ball;
  return effect;
}

std::vector<std::int32_t> BallsOf(const MapPuzzleEvent& event) {
  std::vector<std::int32_t> balls;
  for (const MapPuzzleSwitchResult& effect : event.results) balls.push_back(effect.index);
  return balls;
}

// The table view renumbers from high to low on an insert: each effect moves once, to its own new ball.
TEST(EditorStage, AnInsertMovesEveryEffectOnlyOnce) {
  std::vector<MapPuzzleEvent> events(2);
  events[0].results = {Effect(1, 2), Effect(2, 3), Effect(3, 1)};
  events[1].results = {Effect(4, 3)};
  // Ball 2 becomes 3 and ball 3 becomes 4. The effect that has just come to 3 must not be carried
  // on to 4, and ball 1 is in no piece and stays.
  editor::RenumberEffects(events, "3-4;2-3;");
  EXPECT_EQ(BallsOf(events[0]), (std::vector<std::int32_t>{3, 4, 1}));
  EXPECT_EQ(BallsOf(events[1]), (std::vector<std::int32_t>{4}));
}

TEST(EditorStage, PiecesThatDoNotParseArePassedOver) {
  std::vector<MapPuzzleEvent> events(1);
  events[0].results = {Effect(1, 2), Effect(2, 5), Effect(3, 7)};
  // Only "7-6" has a whole number on both sides. "2-3x" is refused for its tail, so ball 2 keeps
  // its number.
  editor::RenumberEffects(events, "x-1;5-;2-3x;;7-6");
  EXPECT_EQ(BallsOf(events[0]), (std::vector<std::int32_t>{2, 5, 6}));
}

// A ball dropped off the table takes all its effects; the higher balls then move down.
TEST(EditorStage, ADroppedBallTakesAllItsEffectsAlong) {
  std::vector<MapPuzzleEvent> events(2);
  events[0].results = {Effect(1, 2), Effect(2, 3), Effect(3, 2)};
  events[1].results = {Effect(4, 2), Effect(5, 4)};
  // Dropping comes first. After the renumbering the old ball 3 is called 2, and its effect would
  // be dropped as well.
  editor::DropEffectsOf(events, 2);
  editor::RenumberEffects(events, "3-2;4-3;");
  EXPECT_EQ(BallsOf(events[0]), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(events[0].results[0].name, 2);
  EXPECT_EQ(BallsOf(events[1]), (std::vector<std::int32_t>{3}));
}

TEST(EditorStage, NewIdsPassOverThoseOfSwitchesEffectsAndStars) {
  TargetBallInfo stage;
  stage.events.resize(1);
  stage.events[0].switches.resize(1);
  stage.events[0].switches[0].name = 1;
  stage.events[0].results = {Effect(2, 1)};
  stage.stars[0].name = 4;
  std::int32_t counter = 0;
  EXPECT_TRUE(editor::IsIdTaken(stage, 2));
  EXPECT_FALSE(editor::IsIdTaken(stage, 3));
  // 1, 2 and 4 are taken by a switch, an effect and a star. The counter keeps the last id given,
  // so the second call goes on from 3, passes over 4 and gives 5, though 3 was never put into the
  // stage.
  EXPECT_EQ(editor::NextFreeId(stage, counter), 3);
  EXPECT_EQ(editor::NextFreeId(stage, counter), 5);
  EXPECT_EQ(counter, 5);
}

// A table of 600 x 300 view points centred on (480, 320).
const editor::TableUnits kUnits({480, 320}, {600, 300});

TEST(TableUnits, TheTableEdgesAreTheStageUnitsHalfSizes) {
  const MapItemPos corner = kUnits.ToLogic({780, 170});
  EXPECT_FLOAT_EQ(corner.x, editor::kHalfLength);
  EXPECT_FLOAT_EQ(corner.y, -editor::kHalfWidth);
  // A quarter of the table left of the centre is 480 - 150, and a quarter above it 320 + 75.
  const engine::Vec2 back = kUnits.ToView({-editor::kHalfLength / 2, editor::kHalfWidth / 2});
  EXPECT_FLOAT_EQ(back.x, 330);
  EXPECT_FLOAT_EQ(back.y, 395);
  // A bare length is only scaled; the centre is not added.
  EXPECT_FLOAT_EQ(kUnits.ToView(editor::kHalfLength), 300);
}

TEST(TableUnits, AMovingItemStartsWhereItsStartTimeHasTakenIt) {
  MapTrack line;
  line.type = MapTrackType::Line;
  line.halfPeriod = 2;
  line.line.from = {0, 0};
  line.line.to = {editor::kHalfLength, 0};
  struct Case {
    float startTime;
    float x;
  };
  // Out, back, and round again.
  for (const Case& c : {Case{0, 480}, Case{1, 630}, Case{2, 780}, Case{3, 630}, Case{4, 480}, Case{5, 630}}) {
    // The way from 480 to 780 takes 2 seconds, so 1 second is halfway at 630. At 3 the item is
    // there again on its way back, and 5 is one full round of 4 plus 1.
    line.startTime = c.startTime;
    EXPECT_NEAR(kUnits.StartPoint(line).x, c.x, 1e-3) << c.startTime;
  }
  // A half period of zero leaves the item at its start instead of dividing by it.
  line.halfPeriod = 0;
  line.startTime = 1;
  EXPECT_FLOAT_EQ(kUnits.StartPoint(line).x, 480);

  MapTrack arc;
  arc.type = MapTrackType::Arc;
  arc.halfPeriod = 1;
  arc.startTime = 0.5F;
  arc.arc.center = {0, 0};
  arc.arc.range = editor::kHalfLength / 3;  // 100 view points
  arc.arc.from = 0;
  arc.arc.to = 180;
  // Half of the half period turns the item to 90 degrees, straight above the centre: 320 + 100.
  const engine::Vec2 top = kUnits.StartPoint(arc);
  EXPECT_NEAR(top.x, 480, 1e-3);
  EXPECT_NEAR(top.y, 420, 1e-3);
}

}  // namespace
