/*
 * Tests the two ways of looking ahead: the judged prediction of a whole shot and the guide that
 * follows the cue ball leg by leg. Predict runs each request with and without a private table and
 * demands the same verdict, so the rule tests cover both paths. The guide tests call TryFirstColl,
 * then TryNextColl where more legs are wanted, and give the handle back with TryEndColl. Several
 * results are held against a shot that is then really played.
 */
#include "tests/physics/TestTable.h"

namespace test {
namespace {

using enum TryVerdict;

// The light run has no private table, the full one plays on a copy of this table. Both must agree,
// so returning either would do.
TryHitResult Predict(const CPoolBase& table, const KQBASE::TryHitInfoForInput& input) {
  const PoolTablePtr copy(table.NewPool());
  TryHitInfoEx light{input}, full{input, {}, copy.get()};
  table.TryDirectCueHitEx(&light, 1);
  table.TryDirectCueHitEx(&full, 1);
  EXPECT_EQ(std::tie(light.verdict, light.detail, light.cushionTouched, light.firstContact),
            std::tie(full.verdict, full.detail, full.cushionTouched, full.firstContact));
  return light;
}

// The cue ball sends `ball` into pocket 0 and draws back, while `other` lies out of the way.
PoolTablePtr PoolPot(int ball, int other) {
  auto table = PoolWith({{other, -25, -10}, {kCueBall, 0, 5}, {ball, 0, 11}});
  Aim(*table, {0, 11}, 0.2F, -0.6F);
  return table;
}

PoolTablePtr SnookerPot(int ball, int other) {
  auto table = SnookerWith({{other, -300, -100}, {kCueBall, 0, 60}, {ball, 0, 150}});
  Aim(*table, {0, 150}, 0.25F, -0.6F);
  return table;
}

TEST(Prediction, EndsWhereTheRealShotDoesAndLeavesTheTableAlone) {
  for (const auto& table : {RackedPool(), RackedSnooker()}) {
    const VectorF2 target = table->BallPoint(1);
    // Mirrors ball 1 to the other end with a small sideways offset, so the cue ball meets the rack
    // at an angle.
    Put(*table, {kCueBall, -target.x, target.x / 5});
    Aim(*table, target, 0.45F);
    const auto before = BallBlock(*table);
    const PoolTablePtr copy(table->NewPool());
    // 255 is more than either table has balls; the loop below reads just GetBallCount of them.
    TryHitInfo light{.ballCount = 255};
    // Lets the copy run on to rest even after a success, so that it can be compared with the
    // played table.
    TryHitInfoEx full{{.continueAfterSuccess = 1}, {}, copy.get()};
    table->TryDirectCueHit(&light, 1);
    table->TryDirectCueHitEx(&full, 1);
    ASSERT_EQ(std::pair(light.verdict, int{light.detail}), std::pair(NoSuccess, 1));
    EXPECT_EQ(BallBlock(*table), before);

    Play(*table);
    EXPECT_EQ(BallBlock(*copy), BallBlock(*table));
    for (int i = 0; i < table->GetBallCount(); ++i) {
      EXPECT_EQ((VectorF2{light.balls[i].x, light.balls[i].y}), table->BallPoint(i)) << i;
    }
  }
}

TEST(Prediction, JudgesEightBall) {
  using enum TryRule;
  // `ball` is potted and `other` is what remains. The black may fall once its group is gone: for
  // Solids it is a foul with 1 left but a success with 9 left. Open with 8 and 8 places the same
  // ball twice, which leaves the black alone. Rule 6 is outside the known ones and is not run.
  const struct {
    TryRule rule;
    int ball, other;
    TryVerdict verdict;
  } cases[] = {
      {Open, 9, 1, Success},        {Open, 8, 9, Foul},        {Open, 8, 8, Success},      {Solids, 1, 9, Success},
      {Solids, 9, 1, Foul},         {Solids, 8, 1, Foul},      {Solids, 8, 9, Success},    {Stripes, 7, 9, Foul},
      {Stripes, 8, 7, Success},     {BlackOnly, 1, 8, Foul},   {BlackOnly, 8, 1, Success}, {None, 8, 1, Success},
      {LowestFirst, 2, 3, Success}, {LowestFirst, 3, 2, Foul}, {TryRule{6}, 1, 2, NotRun},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Predict(*PoolPot(c.ball, c.other), {.rule = c.rule}).verdict, c.verdict) << "case " << &c - cases;
  }
}

TEST(Prediction, JudgesSnooker) {
  using enum TryRule;
  // Reds go up to 15 and colours start at 16. LowestColour depends on what is left: 17 before 18
  // is good, 18 before 17 is a foul. None is not run here, although pool accepts it.
  const struct {
    TryRule rule;
    int ball, other;
    TryVerdict verdict;
  } cases[] = {
      {Open, 18, 1, Success},
      {Reds, 15, 16, Success},
      {Reds, 16, 1, Foul},
      {AnyColour, 20, 16, Success},
      {LowestColour, 17, 18, Success},
      {LowestColour, 18, 17, Foul},
      {AnyColour, 15, 16, Foul},
      {None, 1, 2, NotRun},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Predict(*SnookerPot(c.ball, c.other), {.rule = c.rule}).verdict, c.verdict) << "case " << &c - cases;
  }
}

TEST(Prediction, ChecksTheTargetAndWhatFollowsIt) {
  const auto table = PoolPot(3, 4);
  // The pot goes into pocket 0, so the matching value is 1; a default of 0 leaves the pocket open.
  EXPECT_EQ(Predict(*table, {.targetBall = 3, .targetPocketPlusOne = 1}).verdict, Success);
  EXPECT_EQ(Predict(*table, {.targetBall = 3, .targetPocketPlusOne = 2}).verdict, WrongPocket);
  EXPECT_EQ(Predict(*table, {.targetBall = 4}).verdict, OtherBallFirst);
  // Without a target ball the target pocket is not checked.
  EXPECT_EQ(Predict(*table, {.targetPocketPlusOne = 2}).verdict, Success);

  table->SetHitPoint(0, 0.6F);  // the cue ball follows it in
  EXPECT_EQ(Predict(*table, {}).verdict, Success);
  // The verdict normally falls at the pot. Continuing for 20 steps is what brings the cue ball's
  // own fall to light.
  EXPECT_EQ(Predict(*table, {.continueAfterSuccess = 1, .stepBudget = 20}).verdict, Foul);
}

TEST(Prediction, TheBudgetStartsAtABallOrACountedCushion) {
  const TryHitResult cutShort = Predict(*PoolPot(3, 4), {.stepBudget = 2});
  EXPECT_EQ(std::tuple(cutShort.verdict, cutShort.detail, cutShort.firstContact), std::tuple(NoSuccess, 0, 3));

  const auto table = PoolWith({{kCueBall, 25, 0}});
  Aim(*table, {30, 0}, 0.1F);
  // Detail is 0 when the budget ran out and 1 when the shot came to rest. A cushion that is not
  // counted never starts the budget, so the shot runs to its end.
  EXPECT_EQ(Predict(*table, {.stepBudget = 5}).detail, 0);
  EXPECT_EQ(Predict(*table, {.stepBudget = 5, .cushionsNotCounted = 1}).detail, 1);
  EXPECT_EQ(Predict(*table, {.stepBudget = 1000}).detail, 1);
  // The cushion takes 99 percent off the budget, and about 10 of the 1000 steps are too few.
  EXPECT_EQ(Predict(*table, {.stepBudget = 1000, .cushionCutPercent = 99}).detail, 0);

  table->DoCueHit(1);
  EXPECT_EQ(Predict(*table, {}).verdict, NotRun);
}

TEST(Guide, GoesFromCushionToBallAndNoFurther) {
  const auto table = PoolWith({{kCueBall, 20, 0}, {5, 10, 0.5F}});
  Aim(*table, {30, 0}, 0.5F);
  TryCollData leg;
  void* guide = table->TryFirstColl(&leg, 1);
  EXPECT_EQ(std::tuple(leg.finished, leg.firstCushion, leg.hitBall), std::tuple(0, 1, -1));
  // A leg ends at the ball's centre, one radius short of the cushion.
  EXPECT_NEAR(leg.end.x, kHalfLength - kRadius, 1e-3);

  ASSERT_TRUE(table->TryNextColl(guide, &leg));
  EXPECT_EQ(std::tuple(leg.firstCushion, leg.hitBall), std::tuple(-1, 5));
  EXPECT_NEAR(Distance({leg.end.x, leg.end.y}, {10, 0.5F}), 2 * kRadius, 1e-3);
  // The struck ball leaves along the line of centres, whose slope follows from the leg's end at y
  // = 0.
  EXPECT_NEAR(leg.hitContact.vy / leg.hitContact.vx, 0.5F / (10 - leg.end.x), 0.01);

  // The call that returns false still fills in the leg, with finished set and the end back at x =
  // 20, where the cue ball lies on the table.
  EXPECT_FALSE(table->TryNextColl(guide, &leg));
  EXPECT_EQ(leg.finished, 1);
  EXPECT_NEAR(leg.end.x, 20, 1e-3);
  table->TryEndColl(guide);
}

TEST(Guide, BendsTheCueBallsDirectionWithItsSpin) {
  for (const float follow : {0.7F, -0.7F}) {
    const auto table = PoolWith({{kCueBall, -4, 0}, {5, 0, kRadius}});
    Aim(*table, {0, 0}, 0.3F, follow);
    TryCollData leg;
    table->TryEndColl(table->TryFirstColl(&leg, 1));
    // Ball 5 is offset towards positive y, so the cue ball leaves towards negative y and the sign
    // is turned. 57.3 converts radians to degrees.
    const float degrees = std::atan2(-leg.cueContact.vy, leg.cueContact.vx) * 57.3F;
    // Follow must bring the angle below 60 and draw above it; multiplying by the signed follow
    // makes both positive. At 0.7 the bend has to exceed 5 / 0.7, about 7 degrees.
    EXPECT_GT(follow * (60 - degrees), 5) << degrees;  // a half-ball stun leaves at 60 degrees
  }
}

TEST(Guide, EndsInAPocketAtRestOrNotAtAll) {
  const auto table = SnookerWith({{kCueBall, 0, 100}});
  TryCollData leg;
  Aim(*table, {0, 200}, 0.3F);
  table->TryEndColl(table->TryFirstColl(&leg, 1));
  EXPECT_EQ(std::tuple(leg.finished, leg.cuePocket, leg.end.onTable), std::tuple(1, 0, 0));

  // Aiming at the cue ball's own place gives no direction, so there is no guide to end.
  Aim(*table, {0, 100}, 0.3F);
  EXPECT_EQ(table->TryFirstColl(&leg, 1), nullptr);

  Aim(*table, {100, 100}, 0.03F);
  table->TryEndColl(table->TryFirstColl(&leg, 1));
  Play(*table);
  // The guide ran before the shot was played, and its end must match the real resting place
  // exactly.
  EXPECT_EQ(std::tuple(leg.finished, leg.cuePocket, leg.end.x), std::tuple(1, -1, table->BallPoint(kCueBall).x));
}

}  // namespace
}  // namespace test
