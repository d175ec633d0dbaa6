/*
 * Plays a desk as a user would, by turning shots and ball placements into touches at computed
 * points. TableTest holds the gestures, which need only a visible table. DeskTest adds a desk of
 * its own, so Open has to come before its other methods, which go through desk_.
 */
#include "tests/support/desk/DeskTest.h"

#include "engine/services/Audio.h"
#include "framework/base/Deployment.h"

using namespace engine;

namespace test {
namespace {

// Returns the frame size, so that it can run before the fixture's base reads the settings.
Size Deploy(const DeskDevice& device, const std::map<std::string, std::string>& settings) {
  Deployment::Set("device.class", device.tablet ? "1" : "0");
  Deployment::Set("device.language", "en");
  // Applied last, so a caller's setting replaces a default of the same key.
  for (const auto& [key, value] : settings) Deployment::Set(key, value);
  return device.frame;
}

}  // namespace

TableTest::TableTest(const DeskDevice& device, const std::map<std::string, std::string>& settings)
    : UiTest(Deploy(device, settings)) {}

SilentAudioDevice& TableTest::Speaker() { return *Audio::Get().SilentDevice(); }

void TableTest::PullPower(float power) {
  constexpr float kRestBelowTop = 94, kTravel = 326, kInnerBottom = 24;
  const Node* bar = Find("Unique_Frame.png");
  ASSERT_TRUE(bar) << "the power bar is hidden";
  const Rect box = bar->GetWorldBox();
  // The resting grip lies 2 * 24 + 326 - 94 = 280 above the bottom of the box. A power of 0.5 then
  // moves the finger 163 down.
  const Vec2 rest{box.Center().x, box.y + 2 * kInnerBottom + kTravel - kRestBelowTop};
  Press(rest);
  Move(rest - Vec2(0, kTravel * power));
}

void TableTest::Strike(float power) {
  PullPower(power);
  Release();
}

void TableTest::PlaceCueBall(Vec2 point) {
  // The ball is held at an offset from the finger. Mapping the origin gives that offset, and
  // subtracting it puts the ball, not the finger, on the point.
  const Vec2 finger = point - DeskInternalState::HandPosToBallPos({});
  Drag(DesignCenter(), finger, 3);
}

void DeskTest::Open(BALLTABLE_TYPE table, GameRealMode mode) {
  const auto desk = Create<TestDesk>(table);
  desk_ = desk;
  Show(EngineExtend::SceneEx::create(desk, "TestDesk"));
  desk_->Start(mode);
  RunFrames();
}

void DeskTest::Shoot(float power) {
  Strike(power);
  // Running has to be seen first, because balls that have not been struck yet also lie still.
  ASSERT_TRUE(RunUntil([&] { return desk_->Stored() == DeskStateType::Running; }));
  ASSERT_TRUE(RunUntil([&] { return desk_->Table().IsStopped(); }));
}

void DeskTest::LineUpPot(int ball, std::map<int, Vec2> others) {
  const Vec2 corner = desk_->Rules().tableRect().At(anchor::kTopRight) - Center();
  others[ball] = corner - Vec2(60, 60);
  others[kCueBall] = corner - Vec2(320, 180);
  desk_->LayOut(others);
  const float radius = desk_->IsSnooker() ? kSnookerViewSize.ballRadius : kPoolType3BallRadius;
  // Aims at where the cue ball's centre must be on contact: two radii behind the ball, on the
  // diagonal that the 60, 60 offset sets up towards the pocket.
  Tap(BallAt(ball) - Vec2(1, 1).Normalized() * desk_->Rules().PhyFloatToViewFloat(2 * radius));
}

}  // namespace test
