/*
 * Checks the object through which the desk reaches the rules: its answers with no game behind it,
 * its reading of the seats, its scaling of power and spin, its geometry and its aim trial. Apart
 * from the first test and some static calls, the object is the one that an opened desk owns, so
 * changes made through it can be compared with the desk's table.
 */
#include "rules/snooker/CSkqClient.h"
#include "tests/support/desk/DeskTest.h"

using namespace engine;

namespace test {
namespace {

using RulesHolder = DeskTest;

TEST_F(RulesHolder, AnswersWithoutARulesObject) {
  // No game has been opened behind this object, so the setters must pass quietly and the getters
  // must give their fixed defaults.
  PoolBaseEx rules;
  rules.SafeSetHitPercent(1);
  rules.SetAimerPos({1, 2}, true);
  rules.DoCueHitSp(0);
  EXPECT_EQ(rules.BallNext(), HERO_ZONE::HeroRunResult::Idle);
  EXPECT_EQ(rules.GetSpecHole(), -2);
  EXPECT_EQ(rules.GetAllBallCount(), 16);
  EXPECT_EQ(rules.GetSnTargetBallName(), "");
  EXPECT_FALSE(rules.IsInGame());
}

TEST_F(RulesHolder, ReadsOnlyTheTwoSeats) {
  Open(kSnookerTable);
  PoolBaseEx& rules = desk_->Rules();
  auto& status = rules.skqClient()->Status();
  status.seats[1].score = 40;
  // 0x82 holds two things: the low bits are the level, 2, and the top bit marks the cue as
  // invalid.
  status.seats[1].equipment = {.cueIndex = 3, .cueLevel = 0x82};
  rules.SetWhoIsTurn(1);
  EXPECT_EQ(rules.GetSnAllScore(PoolBaseEx::kSeatOnTurn), 40);
  EXPECT_EQ(rules.GetCueLevel(1), 2);
  EXPECT_TRUE(rules.GetCueInvalid(1));
  // Seat 0 was left unset and the others do not exist; each must read as 0.
  for (const int seat : {0, 2, 255, -2}) EXPECT_EQ(rules.GetSnAllScore(seat) + rules.GetCveIndex(seat), 0) << seat;
}

TEST_F(RulesHolder, ScalesByTheSavedCueSettingsUntilTheShot) {
  Open();
  desk_->LayOut({{kCueBall, {}}, {1, {200, 100}}});
  PoolBaseEx& rules = desk_->Rules();
  // Without a catalogue a cue has the least settings: 80 % force and 40 % spin.
  rules.SetCurCueProp(50, 100, 150);
  rules.SafeSetHitPercent(1);
  rules.SafeSetHitPoint(1, 0);
  float a = 0, b = 0;
  desk_->Table().GetHitPoint(&a, &b);
  EXPECT_NEAR(desk_->Table().GetHitPercent(), 0.8, 0.01);
  EXPECT_NEAR(a, 0.4 * 0.5671, 0.001);
  // The table holds the scaled spin, 0.4 * 0.5671 = 0.227, but the getter undoes the scale and
  // gives back 1. After the shot the power is read as scaled, 0.8.
  EXPECT_NEAR(rules.SafeGetHitPoint().x, 1, 0.001);
  rules.DoCueHitSp(PoolBaseEx::kLocalSeat);
  EXPECT_NEAR(rules.SafeGetHitPercent(), 0.8, 0.01);
}

TEST_F(RulesHolder, MeasuresDirectionsAndDropCurves) {
  // The result is the negated angle of the first point minus the second: here that difference
  // points to 180 degrees, hence -180. Equal points have no direction and give 0.
  EXPECT_FLOAT_EQ(PoolBaseEx::GetRotationWith({0, 0}, {1, 0}), -180);
  EXPECT_FLOAT_EQ(PoolBaseEx::GetRotationWith({0, 1}, {0, 0}), -90);
  EXPECT_FLOAT_EQ(PoolBaseEx::GetRotationWith({3, 3}, {3, 3}), 0);
  Open();
  const PoolBaseEx& rules = desk_->Rules();
  EXPECT_NEAR(rules.tableRect().width, 866.3, 0.1);
  EXPECT_LT(rules.tableRect().Center().DistanceTo({568, 270}), 0.01);
  const ViewCircle hole = rules.GetHoleInfo(0);
  // The offset has length 0.5, so the curve starts half a radius from the pocket's centre. Pocket
  // 6 is past the last and gives an empty curve.
  EXPECT_LT(rules.GetHoleBezier(0, false)[0].DistanceTo(hole.center + Vec2(-0.433, 0.25) * hole.radius), 0.01);
  EXPECT_EQ(rules.GetHoleBezier(6, true), HoleBezier());
}

TEST_F(RulesHolder, TheAimTrialStopsAtTheFirstContactAndKeepsTheCueAsItWas) {
  Open();
  desk_->LayOut({{kCueBall, {}}, {3, {200, 10}}});
  PoolBaseEx& rules = desk_->Rules();
  rules.SafeSetHitPoint(0, -0.5F);
  rules.SetAimerPos(Center() + Vec2(400, 0), true);
  EXPECT_EQ(rules.Aim().hitBallIndex, 3);
  // The aim stops where the cue ball's centre is at contact, one ball's width from ball 3, not at
  // the point asked for.
  EXPECT_NEAR(rules.GetAimerPos(true).DistanceTo(BallAt(3)), 27.4, 0.2);
  EXPECT_NEAR(rules.Aim().targetLineEnd.DistanceTo(BallAt(3)), 31, 11.4);
  EXPECT_NEAR(rules.SafeGetHitPoint().y, -0.5, 0.001);

  rules.SetAimerPos(Center() + Vec2(-100, 150), true);
  EXPECT_EQ(rules.Aim().hitBallIndex, -1);
  // A miss leaves one point in the path; with the cushion guide on, the path goes on to three.
  EXPECT_EQ(rules.Aim().aimPath.size(), 1U);
  rules.SetCushionGuide(true);
  rules.SetAimerPos(Center() + Vec2(-100, 160), true);
  EXPECT_EQ(rules.Aim().aimPath.size(), 3U);

  const Vec2 towardsPocket = Center() + Vec2(0, 100);
  rules.SetAimerPos(towardsPocket, true);
  EXPECT_LT(rules.GetAimerPos(true).DistanceTo(towardsPocket), 0.01);
}

}  // namespace
}  // namespace test
