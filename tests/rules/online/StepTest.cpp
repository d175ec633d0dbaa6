/*
 * Checks the step packages of both games and how the clients answer them. The first tests parse
 * raw words into steps; the fixtures then rack a game and send it steps seat by seat, looking at
 * the returned GameStepResult and the state behind it. Shots are taken from the aim on the game's
 * own table, and FinishShot has to run before the next seat can act on the outcome.
 */
#include <gtest/gtest.h>

#include "Games.h"

namespace test {
namespace {

using namespace MPLOGIC_JKQ;
using namespace MPLOGIC_SKQ;
using enum GameStepResult;

wire::Bytes Words(std::initializer_list<std::uint32_t> words) {
  wire::Bytes bytes;
  for (const std::uint32_t word : words) wire::Append(bytes, word);
  return bytes;
}

template <class Game>
typename Game::Step ShotAt(typename Game::Client& game, float x, float y, float power = 0.5f) {
  // The aim and power stay on the table even if the step built from them is refused.
  game.Table().SetAimerPos(x, y);
  game.Table().SetHitPercent(power);
  return {.kind = Game::Kind::Shot, .data = rules::PackShot(game.Table())};
}

JkqStepPackage Item(std::uint16_t id, std::uint8_t first = 0, std::uint8_t second = 0) {
  return {.kind = JkqStepKind::Item, .data = wire::Write(JkqItemStep{0, id, first, second})};
}

TEST(StepPackage, HasTheShapeOfItsKind) {
  CSkqStep step;
  // A point step is the kind and two floats, 1.5 and -2 here. It ends at 12 bytes, so the trailing
  // 99 is not part of it.
  ASSERT_TRUE(step.Create(Words({1, 0x3FC00000, 0xC0000000, 99})));
  EXPECT_EQ(step.Get()->point, (VectorF2{1.5f, -2}));
  EXPECT_EQ(step.GetLength(), 12u);
  // Kind 17 carries a value ahead of its length and kind 33 goes straight to the length.
  for (const auto& bytes : {Words({17, 1, 4, 0xABCD}), Words({33, 4, 0xABCD})}) {
    ASSERT_TRUE(step.Create(bytes));
    EXPECT_EQ(step.Get()->data, Words({0xABCD}));
    EXPECT_EQ(step.Package(), bytes);
  }
  EXPECT_EQ(CJkqStep::GetPackageRealLength(Words({0, 0})), 12u);
  // Two words of header and 52 bytes of data make 60.
  EXPECT_EQ(CJkqStep::GetPackageRealLength(Words({3, 52})), 60u);
}

TEST(StepPackage, RefusesLengthsThatAreShortOrWrap) {
  CSkqStep step;
  // The huge lengths would pass a 32-bit sum: 12 + 0xFFFFFFF8 and 8 + 0xFFFFFFFC both wrap to 4.
  // The last package promises 5 bytes and holds 4.
  for (const auto& bytes : {Words({0}), Words({0, 0}), Words({17, 0}), Words({17, 0, 0xFFFFFFF8}),
                            Words({33, 0xFFFFFFFC, 0}), Words({33, 5, 0})}) {
    EXPECT_FALSE(step.Create(bytes));
    EXPECT_EQ(step.GetPackageType(), -1);
  }
}

class EightBallSteps : public testing::Test {
 protected:
  EightBallSteps() { Rack<EightBall>(game_, 1); }

  CJkqClient game_;
};

TEST_F(EightBallSteps, TheBreakIsPlayedFromBehindTheLineAndAFoulFromAnywhere) {
  EXPECT_EQ(game_.Step(1, {JkqStepKind::Place, {-20, 0}}), Refused);
  EXPECT_EQ(game_.Step(0, {JkqStepKind::Place, {0, 0}}), Refused);
  // Refused because the cue ball has not been placed yet.
  EXPECT_EQ(game_.Step(0, ShotAt<EightBall>(game_, 15, 0)), Refused);
  EXPECT_EQ(game_.Step(0, {JkqStepKind::Place, {-20, 0}}), Accepted);
  EXPECT_EQ(game_.Step(0, {.kind = JkqStepKind::Shot, .data = wire::Bytes(51)}), Refused);
  EXPECT_TRUE(game_.Table().IsCueBallInHand());

  // Both seats shoot softly past the rack. The first foul does not lift the line for seat 1; after
  // the second, seat 0 may place the ball beyond it.
  for (const int seat : {0, 1}) {
    EXPECT_EQ(game_.Step(seat, {JkqStepKind::Place, {0, 5}}), Refused);
    EXPECT_EQ(game_.Step(seat, {JkqStepKind::Place, {-20, 0}}), Accepted);
    EXPECT_EQ(game_.Step(seat, ShotAt<EightBall>(game_, -20, 5, 0.05f)), Accepted);
    FinishShot(game_);
  }
  EXPECT_EQ(game_.Step(0, {JkqStepKind::Place, {0, 5}}), Accepted);
}

TEST_F(EightBallSteps, AShotWaitsForItsCall) {
  const auto call = [&](const wire::Bytes& data) { return game_.Step(0, {.kind = JkqStepKind::Call, .data = data}); };
  // No call is pending yet, so even a good pocket is refused.
  EXPECT_EQ(call(wire::Write(JkqCallStep{3})), Refused);
  game_.Status().specHole = kCallPending;
  game_.Step(0, {JkqStepKind::Place, {-20, 0}});
  EXPECT_EQ(game_.Step(0, ShotAt<EightBall>(game_, 15, 0)), Refused);
  // Pockets end at 5; the other two fail on their second field and on their length.
  for (const auto& bad : {wire::Write(JkqCallStep{6}), wire::Write(JkqCallStep{3, 0}), wire::Bytes{3, 0, 255}})
    EXPECT_EQ(call(bad), Refused);
  EXPECT_EQ(call(wire::Write(JkqCallStep{3})), Accepted);
  EXPECT_EQ(game_.Step(0, ShotAt<EightBall>(game_, 15, 0)), Accepted);
}

TEST_F(EightBallSteps, ACueServesForOneShotAtItsLevel) {
  // Word 0 is the plain cue, words 1 to 3 belong to item 42 and words 4 to 6 to item 43.
  game_.SetCueTable({3, 3, {100, 110, 111, 112, 120, 1024 | 512 << 16, 122}});
  // A first byte of 0 picks the middle level, 9 stops at the top one and 0x85 falls to the lowest.
  // Item 44 lies outside the table and gives -1.
  const std::pair<JkqStepPackage, std::int64_t> cases[] = {{Item(42, 0), 2}, {Item(42, 9), 3}, {Item(43, 0x85), 4},
                                                           {Item(44), -1},   {Item(5), 0},     {Item(43, 0, 2), 5}};
  for (const auto& [item, index] : cases) {
    EXPECT_EQ(game_.Step(0, item), Accepted);
    EXPECT_EQ(game_.GetCurrentCuePropIndex(0), index);
  }
  // The spin is the upper half of the word in units of 1024, so 512 gives 0.5.
  EXPECT_EQ(game_.StrikeOf(0).spinFactor, 0.5f);
  game_.Step(0, {JkqStepKind::Place, {-20, 0}});
  game_.Step(0, ShotAt<EightBall>(game_, 15, 0));
  // After the shot the same cue is back at its lowest level, word 4.
  EXPECT_EQ(game_.GetCurrentCueProp(0), 120u);

  game_.SetCueTable({3, 0, {100}});
  // Without levels the table is not used, and both halves read 1024, a factor of 1.
  EXPECT_EQ(game_.GetCurrentCueProp(0), 0x04000400u);
}

TEST_F(EightBallSteps, ItemsAndDeathCountForEitherSeatButNoOther) {
  for (const int id : {252, 427, 6, 38}) EXPECT_EQ(game_.Step(1, Item(std::uint16_t(id))), Accepted) << id;
  // Id 6 was taken in the loop above and is refused here, so the two loops cannot change places.
  for (const int id : {5, 6, 37, 401, 431}) EXPECT_EQ(game_.Step(1, Item(std::uint16_t(id))), Refused) << id;
  EXPECT_EQ(wire::Write(game_.Status().seats[1].equipment), (wire::Bytes{0, 2, 7, 8, 0, 0}));
  for (const int seat : {-1, 2, 255}) {
    EXPECT_EQ(game_.Step(seat, Item(42)), Refused);
    EXPECT_EQ(game_.Step(seat, {JkqStepKind::Dead}), Refused);
  }
  EXPECT_EQ(game_.Step(1, {JkqStepKind::Dead}), GameOver);
  EXPECT_EQ(game_.Status().endResult, JkqEndReason::SeatDead);
  // The turn goes to the seat that is still alive.
  EXPECT_TRUE(game_.IsUserOnStep(0));
}

class SnookerSteps : public testing::Test {
 protected:
  SnookerSteps() { Rack<Snooker>(game_, 1); }

  CSkqClient game_;
};

TEST_F(SnookerSteps, AnOffenderCanBeMadeToPlayAgainFromTheOldPosition) {
  EXPECT_EQ(game_.Step(0, {SkqStepKind::Place, {0, 100}}), Refused);
  EXPECT_EQ(game_.Step(0, {SkqStepKind::Place, {-300, 30}}), Accepted);
  const wire::Bytes balls = rules::PackBalls(game_.Table());
  // Taken after the placement and before the shot, since this is the position the repeat must
  // bring back.
  const wire::Bytes before = game_.PackagePrevData();
  EXPECT_EQ(game_.Step(0, ShotAt<Snooker>(game_, -400, 30, 0.1f)), Accepted);
  FinishShot(game_);

  const std::uint64_t afterFoul = game_.GetMagicNumber();
  EXPECT_EQ(game_.Step(1, {.kind = SkqStepKind::Repeat}), Refused);
  // The last word is a length far beyond the data, and the next step fails on its value of 2; none
  // of the refusals may touch the game.
  EXPECT_EQ(game_.Step(1, {.kind = SkqStepKind::Repeat, .data = Words({0, 0, 0xFFFFFFF8})}), Refused);
  EXPECT_EQ(game_.Step(1, {.kind = SkqStepKind::Repeat, .value = 2, .data = before}), Refused);
  EXPECT_EQ(game_.GetMagicNumber(), afterFoul);

  EXPECT_EQ(game_.Step(1, {.kind = SkqStepKind::Repeat, .data = before}), Answered);
  EXPECT_EQ(rules::PackBalls(game_.Table()), balls);
  EXPECT_TRUE(game_.IsUserOnStep(0));
  // The penalty stands although the balls go back, and the same foul cannot be sent back twice.
  EXPECT_EQ(game_.Status().seats[1].score, 4u);
  EXPECT_FALSE(game_.IsCanRepeat());
}

TEST_F(SnookerSteps, AQuestionStopsPlayUntilOneRefusesOrBothAgree) {
  const auto answer = [&](int seat, bool yes) { return game_.Step(seat, {.kind = SkqStepKind::Answer, .value = yes}); };
  EXPECT_EQ(answer(0, true), Refused);
  game_.Status().requestFlag = 3;
  EXPECT_EQ(game_.Step(0, {SkqStepKind::Move}), Refused);
  // A single no closes the question, so play goes on without seat 0 answering.
  EXPECT_EQ(answer(1, false), Answered);
  EXPECT_EQ(game_.Step(0, {SkqStepKind::Move}), Accepted);

  game_.Status().requestFlag = 3;
  EXPECT_EQ(answer(0, true), Accepted);
  // A seat that has said yes cannot answer for the other one.
  EXPECT_EQ(answer(0, true), Refused);
  EXPECT_EQ(answer(1, true), GameOver);
  EXPECT_EQ(game_.Status().endResult, SkqEndReason::Agreed);
}

}  // namespace
}  // namespace test
