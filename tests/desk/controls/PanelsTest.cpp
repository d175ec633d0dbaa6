/*
 * Drives the desk's side controls by touch and reads the outcome from the rules object, from the
 * panels or from nodes found by name. The power bar, the aim wheels, the spin picker and its
 * elevation dial are each worked as a player would work them, with time run forward between steps
 * so that movements can end. All tests but the limited break's start from LineUp, which leaves the
 * cue aimed at ball 1. The lesson tests also set a teaching stage and listen for the notification
 * that the right touch must send.
 */
#include "desk/controls/HitSetPragmaLayer.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "framework/config/GameConfig.h"
#include "tests/support/desk/DeskTest.h"

using namespace engine;

namespace test {
namespace {

class Panels : public DeskTest {
 protected:
  using DeskTest::DeskTest;

  // The cue ball faces a ball straight to its right.
  void LineUp(BALLTABLE_TYPE table = kPoolTable) {
    Open(table);
    // Ball 1 stands at the table's centre, which the spin test relies on when it measures from
    // Center(). Ball 2 stands well off the line of the shot.
    desk_->LayOut({{kCueBall, {-100, 0}}, {1, {0, 0}}, {2, {-300, 150}}});
    Tap(BallAt(1));
    Settle();
  }
  void TapAndSettle(auto target) {
    Tap(target);
    Settle();
  }
  static Vec2 Front() { return DesignCenter() + Vec2(0, -50); }
  static Vec2 Dial() { return DesignCenter() + Vec2(-360, -220); }
  // The dial's angle is measured from this point, with y pointing up: a touch at (200, 200) from
  // it reads 45 degrees.
  static Vec2 Pivot() { return Front() + Vec2(-187, -173); }
  HitSetPragmaLayer& SpinButton() { return *desk_->Screen().panels.hitPragma; }
  float Power() { return desk_->Screen().panels.powerBar->GetHitPercent(); }
};

class PanelsOnEveryTable : public testing::WithParamInterface<std::tuple<DeskDevice, BALLTABLE_TYPE>>, public Panels {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so GetParam can already choose the
  // device and the table here.
  PanelsOnEveryTable() : Panels(std::get<0>(GetParam())) { LineUp(std::get<1>(GetParam())); }
};

TEST_P(PanelsOnEveryTable, ThePowerBarStrikesAfterTheStrokeUnlessItIsPushedBack) {
  const Vec2 start = BallAt(kCueBall);
  // The finger is still down after the pull, and the wheel stays hidden until it lifts.
  PullPower(0.5F);
  EXPECT_NEAR(Power(), 0.5, 0.001);
  EXPECT_FALSE(Find("RightWheel"));
  Screenshot(fmt::format("pull-{}-{}", std::get<0>(GetParam()).name, desk_->IsSnooker()));
  // Back at the bar's top the pull is undone, so the release must not strike.
  Move(Find("PowerBar")->GetWorldBox().At(anchor::kTop));
  Release();
  Settle();
  EXPECT_TRUE(Sees("RightWheel"));
  EXPECT_TRUE(desk_->Table().IsStopped());

  // The cue's stroke takes time: after 0.2 s the cue ball has not moved, after 0.4 s it has gone
  // more than 10 points.
  Strike(0.5F);
  RunSeconds(0.2F);
  EXPECT_EQ(BallAt(kCueBall), start);
  RunSeconds(0.2F);
  EXPECT_GT(BallAt(kCueBall).x, start.x + 10);
}

TEST_P(PanelsOnEveryTable, ARollOfAHundredTurnsTheAimTwoDegrees) {
  const float before = desk_->Rules().aimerRadians();
  const Vec2 wheel = Find("RightWheel")->GetWorldBox().Center();
  Drag(wheel - Vec2(0, 50), wheel + Vec2(0, 50));
  // 100 points of roll give 2 degrees, or 0.0349 radians, which is 0.02 degrees a point.
  EXPECT_NEAR(desk_->Rules().aimerRadians() - before, 0.0349, 0.0005);
}

TEST_P(PanelsOnEveryTable, BottomSpinDrawsTheCueBallBack) {
  TapAndSettle("SpinButton");
  TapAndSettle(Front() + Vec2(0, -190));
  EXPECT_FALSE(Find("HitSetLayer"));
  Strike(0.5F);
  // Ball 1 moving shows that contact is over, so the cue ball's place now is where the draw back
  // is measured from.
  ASSERT_TRUE(RunUntil([&] { return BallAt(1).x > Center().x + 5; }));
  const float contact = BallAt(kCueBall).x;
  RunSeconds(0.5F);
  EXPECT_LT(BallAt(kCueBall).x, contact - 10);
}

INSTANTIATE_TEST_SUITE_P(, PanelsOnEveryTable,
                         testing::Combine(testing::ValuesIn(kDeskDevices), testing::Values(kPoolTable, kSnookerTable)));

TEST_F(Panels, TheDialComesToTheFrontAndItsSteepestAngleReachesTheTable) {
  LineUp();
  TapAndSettle("SpinButton");
  Screenshot("picker");
  TapAndSettle(Dial());
  Press(Pivot() + Vec2(200, 200));
  EXPECT_TRUE(Sees("45"));
  Screenshot("dial");
  // This point is just past the vertical, at about 92 degrees, and the angle must stop at 90, or
  // 1.5708 radians.
  Move(Pivot() + Vec2(-10, 300));
  Release();
  Settle();
  EXPECT_FALSE(Find("HitSetLayer"));
  EXPECT_NEAR(desk_->Rules().SafeGetUpperAngle(), 1.5708, 0.001);
  EXPECT_TRUE(Sees("90"));
  // 0.0087 radians is just under half a degree, and at so small an angle the button shows no
  // elevation line.
  SpinButton().SetHitAngle(0.0087F);
  EXPECT_FALSE(Find("HitRotationBg_Line.png"));
}

TEST_F(Panels, ALimitedBreakRefusesThePicker) {
  Open();
  // Set straight in the game's status: with this limit a tap on the button brings a message in
  // place of the picker.
  desk_->Rules().kqClient()->Status().config.firstLimit = 1;
  PlaceCueBall(Center() + Vec2(-300, 0));
  TapAndSettle("SpinButton");
  EXPECT_FALSE(Find("HitSetLayer"));
  EXPECT_TRUE(Sees(Loc("KEY_TABEL_PRAGMA_LOCK")));
}

TEST_F(Panels, TheSettingsChooseTheSides) {
  LineUp();
  EXPECT_LT(Find("PowerBar")->GetX(), Center().x);
  EXPECT_FALSE(Find("LeftWheel"));
  GameConfig::getInstance()->SetHandleLeft(true);
  Settle();
  EXPECT_GT(Find("PowerBar")->GetX(), Center().x);
  EXPECT_TRUE(Find("LeftWheel") && !Find("RightWheel"));
  // Free hit puts a wheel on both sides and takes the bar away, whichever hand was chosen.
  GameConfig::getInstance()->SetFreeHit(true);
  Settle();
  EXPECT_TRUE(Find("LeftWheel") && Find("RightWheel") && !Find("PowerBar"));
}

TEST_F(Panels, TheBarFillsInStepsForAnotherPlayersStroke) {
  LineUp();
  desk_->Screen().panels.powerBar->RunActionToPercent(0.8F, 0.5F);
  RunFrames(16);
  EXPECT_NEAR(Power(), 0.4, 0.001);
  RunSeconds(1);
  // An exact comparison: the bar has to end on the very value asked for, not near it.
  EXPECT_EQ(Power(), 0.8F);
}

TEST_F(Panels, TheWheelReportsTheAimThatItsLessonAsksFor) {
  constexpr std::int8_t kFineAimStage = 7;
  LineUp();
  // Aims at 14 degrees. At 0.02 degrees a point the first drag of 40 adds 0.8, giving 14.8, and
  // the second of 25 adds 0.5, giving 15.3; the lesson's goal lies between the two.
  Tap(BallAt(kCueBall) + Vec2::FromAngle(ToRadians(14)) * 200);
  desk_->SetGameRealMode(GameRealMode::Teaching);
  desk_->Teaching().teachStage = kFineAimStage;
  desk_->AddObNotification("TEATCH_8");
  const Vec2 wheel = Find("RightWheel")->GetWorldBox().Center();
  Drag(wheel, wheel + Vec2(0, 40));
  EXPECT_TRUE(desk_->heard.empty()) << "14.8 degrees";
  Drag(wheel, wheel + Vec2(0, 25));
  EXPECT_TRUE(desk_->heard.contains("TEATCH_8")) << "15.3 degrees";
}

TEST_F(Panels, ASpinLessonTakesOnlyTheTouchItAsksFor) {
  LineUp();
  desk_->AddObNotification("SeniorTeachLowCueMsg_4");
  SpinButton().TeachStages().lowCue = LowCueStage::PickSpin;
  TapAndSettle("SpinButton");
  Screenshot("spin-lesson");
  TapAndSettle(Front() + Vec2(0, 100));
  EXPECT_EQ(desk_->Rules().SafeGetHitPoint(), Vec2());
  // The touch is 20 points off the middle, yet the spin must be the full -1. Its plain direction
  // would give only -0.996, outside the tolerance.
  TapAndSettle(Front() + Vec2(20, -220));
  EXPECT_NEAR(desk_->Rules().SafeGetHitPoint().y, -1, 0.001);
  EXPECT_TRUE(desk_->heard.contains("SeniorTeachLowCueMsg_4"));
}

TEST_F(Panels, TheElevationLessonLeadsFromTheDialToItsAngle) {
  LineUp();
  desk_->AddObNotification("SeniorTeachAngelMsg_7");
  SpinButton().TeachStages().angel = AngelStage::SwapPlanes;
  TapAndSettle("SpinButton");
  TapAndSettle(Dial());
  Screenshot("dial-lesson");
  // About 8 degrees, which the lesson refuses.
  TapAndSettle(Pivot() + Vec2(300, 40));
  EXPECT_TRUE(desk_->heard.empty());
  TapAndSettle(Pivot() + Vec2(200, 200));
  Settle();
  EXPECT_TRUE(desk_->heard.contains("SeniorTeachAngelMsg_7"));
  // The touch was at 45 degrees, but 0.62 radians is about 35.5: the lesson sets its own angle,
  // not the touched one.
  EXPECT_NEAR(desk_->Rules().SafeGetUpperAngle(), 0.62, 0.001);
  EXPECT_FALSE(Find("HitSetLayer"));
}

}  // namespace
}  // namespace test
