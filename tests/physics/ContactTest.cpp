/*
 * Checks contact physics on bare ball values, without a table, on one pool and one snooker field.
 * The closed-form tests run a detection or response function and compare it with a hand
 * calculation. A random sweep then holds the cheap exclusion test against the exact solver, and
 * the last two tests fix the order and the pair flags of the contact list.
 */
#include <gtest/gtest.h>

#include <random>

#include "physics/contact/BallReach.h"
#include "physics/contact/Detection.h"
#include "physics/contact/Response.h"
#include "physics/field/PoolField.h"
#include "physics/field/SnookerField.h"
#include "physics/step/CCollHelper.h"
#include "physics/step/Motion.h"
#include "physics/table/PoolHitParams.h"

namespace KQBASE {
namespace {

const Playfield kPool = MakePoolField(kPoolType3ViewSize, 3);
const Playfield kSnooker = MakeSnookerField(kSnookerViewSize);

Vector2 Plane(double x, double y) { return {CDNumber(x), CDNumber(y)}; }

CPoolBallBase BallAt(const Bed& bed, const Vector2& point, const Vector2& velocity = {}) {
  return {bed.OnCloth(point), AtHeight(velocity, kZero)};
}

TEST(ClosedForm, AFullCentreHitLeavesAtOneAndAHalfTimesTheCuesSpeed) {
  // Phase 140 lies in the stretch where the power meter holds full strength.
  const PoolHitParams cue{.aim = {kOne, kOne, kZero}, .phase = 140};
  for (const auto& [field, speed] : {std::pair{&kPool, 8.55}, {&kSnooker, 20.13}}) {
    CPoolBallBase ball = BallAt(*field, {});
    ASSERT_TRUE(cue.PreCueHit(*field, ball, nullptr));
    EXPECT_NEAR(GetDouble(ball.velocity.abs()), speed, 1e-4);
    EXPECT_NEAR(GetDouble(ball.spin.abs()), 0, 1e-4);
  }
}

TEST(ClosedForm, BallsPartAtARightAngle) {
  // The object ball sits one radius off the cue ball's line. At contact the centres are two radii
  // apart, so the line between them is turned by asin(1/2) = 30 degrees and the object ball takes
  // 3 * cos 30 = 2.598.
  CPoolBallBase cue = BallAt(kPool, Plane(-0.1, 0), Plane(3, 0)), object = BallAt(kPool, {kZero, kPool.radius});
  MoveBallInternal(cue, detect_ball(kPool, cue, object, kDefaultStep).value());
  hit_ball(kPool, cue, object);
  EXPECT_NEAR(GetDouble(cue.velocity & object.velocity), 0, 1e-5);
  EXPECT_NEAR(GetDouble(object.velocity.abs()), 3 * std::sqrt(0.75), 1e-5);  // a half-ball hit
}

TEST(ClosedForm, ACushionReturnsMostOfTheSpeed) {
  for (const Playfield* field : {&kPool, &kSnooker}) {
    // Starting 0.01 short of the limit at speed 2 gives a contact after 0.005 s. The response
    // returns the approach speed and sends the ball back at 2 * 0.85 = 1.7.
    CPoolBallBase ball = BallAt(*field, {field->limit.x - CDNumber(0.01), kZero}, Plane(2, 0));
    const CushionContact hit = field->detect_boundary(ball, 1, kDefaultStep).value();
    EXPECT_NEAR(GetDouble(hit.time), 0.005, 1e-6);
    EXPECT_NEAR(GetDouble(field->hit_boundary(ball, 1, hit.part)), 2, 1e-5);
    EXPECT_NEAR(GetDouble(ball.velocity.x), -2 * 0.85, 1e-5);
  }
}

TEST(ClosedForm, ASlidingBallRollsAtFiveSeventhsOfItsSpeed) {
  CPoolBallBase ball = BallAt(kPool, {}, Plane(4, 0));
  // Runs until the slip between ball and cloth is nearly gone. From 4 without spin that happens
  // near 20 / 7 = 2.857.
  while (ball.velocity.x - ball.spin.y * kPool.radius > CDNumber(0.001))
    ChangeVelocityInternal(kPool, ball, kDefaultStep);
  EXPECT_NEAR(GetDouble(ball.velocity.x), 4.0 * 5 / 7, 0.05);
}

TEST(Contact, OnlyPoolCountsAFixedBallsSpeed) {
  // The rebound factor is 0.95. Pool uses the closing speed 2 and gets 1 - 2 * 1.95 = -2.9;
  // snooker uses the moving ball's own 1 and gets 1 - 1.95 = -0.95.
  for (const auto& [field, rebound] : {std::pair{&kPool, -1 - 2 * 0.95}, {&kSnooker, -0.95}}) {
    CPoolBallBase ball = BallAt(*field, {}, Plane(1, 0));
    hit_static_ball(*field, ball, BallAt(*field, {field->radius << 1, kZero}, Plane(-1, 0)));
    EXPECT_NEAR(GetDouble(ball.velocity.x), rebound, 1e-5);
  }
}

TEST(Contact, OverlappingBallsAreSetToTouch) {
  CPoolBallBase a = BallAt(kPool, Plane(0.1, 0)), b = BallAt(kPool, Plane(0.12, 0));
  seperate_touchingball(kPool, a, b);
  EXPECT_NEAR(GetDouble(a.position.x), 0.11 - GetDouble(kPool.radius), 1e-6);
  EXPECT_NEAR(GetDouble(b.position.x), 0.11 + GetDouble(kPool.radius), 1e-6);
}

// Pairs at the edge of their reach, from a crawl, where the solver is least exact, to far beyond any strike.
TEST(Contact, NoPairThatMeetsIsRuledOut) {
  std::mt19937 random(3);
  const auto unit = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
  int met = 0, excluded = 0;
  for (int i = 0; i < 200'000; ++i) {
    const Bed& bed = i % 2 == 0 ? kPool : kSnooker;
    const double speed = std::exp2(7 - 31 * unit()), dt = kTableStepSeconds * unit();
    // Every third pair lies exactly along x. Every fifth is sent almost square to the line of
    // centres, the others within 0.3 radians of it.
    const double bearing = i % 3 == 0 ? 0 : 6.3 * unit(), course = bearing + (i % 5 == 0 ? 1.57 : 0.3 * unit());
    // From 0.9 to 1.2 times the reach of the moving ball, so that meeting and missing are both
    // frequent.
    const double distance = (2 * GetDouble(bed.radius) + speed * dt) * (0.9 + 0.3 * unit());
    const CPoolBallBase a = BallAt(bed, {}, Plane(speed * std::cos(course), speed * std::sin(course)));
    const CPoolBallBase b = BallAt(bed, Plane(distance * std::cos(bearing), distance * std::sin(bearing)));
    const bool meets = detect_ball(bed, a, b, CDNumber(dt)).has_value();
    const bool isExcluded = BallReach(bed, a, CDNumber(dt)).Excludes(b) || BallReach(bed, b, CDNumber(dt)).Excludes(a);
    ASSERT_FALSE(meets && isExcluded) << "pair " << i;
    met += meets;
    excluded += isExcluded;
  }
  // Without a good share of both outcomes the assertion in the loop would prove little.
  EXPECT_GT(std::min(met, excluded), 20'000);
}

TEST(ContactList, BreaksTiesByKindAndThenByPlace) {
  CCollHelper list(kPoolBallCount);
  list.Reset(1);
  for (const int who : {1, 2, 3, 4}) list.PushCollInfo(kOne, who, CollInfo::kBed, 0);
  EXPECT_EQ(list.GetFirstCollInfo().who, 1);
  list.DelCollInfoByBallIndex(1);
  // Equal times fall back on the place in the list, and here the entry pushed last takes the place
  // of the deleted one.
  EXPECT_EQ(list.GetFirstCollInfo().who, 4);
  list.PushCollInfo(kOne, 9, nullptr);
  EXPECT_EQ(list.GetFirstCollInfo().who, 9);
}

TEST(ContactList, TestsEachPairOnceAndThenAllButTheLast) {
  CCollHelper list(kPoolBallCount);
  EXPECT_TRUE(list.TryFlagHasColled(3, 4));
  EXPECT_FALSE(list.TryFlagHasColled(4, 3));
  list.WhoAndWhomColledOnly(3, 5);
  // Flags the pair 3 and 5 and clears the others, which is why 3 and 4 may be tested again below.
  EXPECT_FALSE(list.TryFlagHasColled(5, 3));
  EXPECT_TRUE(list.TryFlagHasColled(3, 4));
}

}  // namespace
}  // namespace KQBASE
