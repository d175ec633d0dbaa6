// What must hold on both tables in all three layouts.
#include "desk/view/DeskSounds.h"
#include "engine/render/Image.h"
#include "tests/support/desk/DeskTest.h"

using namespace engine;

namespace {

int Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

class EveryTable : public test::DeskTest,
                   public testing::WithParamInterface<std::tuple<test::DeskDevice, BALLTABLE_TYPE>> {
 protected:
  EveryTable() : DeskTest(std::get<0>(GetParam())) { Open(std::get<1>(GetParam())); }

  bool IsPool() { return !desk_->IsSnooker(); }
  // The strip for potted balls belongs to pool, and the 960 by 640 layout does without it.
  bool HasStrip() { return IsPool() && DesignSize() != Size(960, 640); }
  void Shot(std::string_view what) {
    Screenshot(fmt::format("{}-{}-{}", IsPool() ? "pool" : "snooker", std::get<0>(GetParam()).name, what));
  }
};

INSTANTIATE_TEST_SUITE_P(Desk, EveryTable,
                         testing::Combine(testing::ValuesIn(test::kDeskDevices),
                                          testing::Values(kPoolTable, kSnookerTable)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).name,
                                              std::get<1>(info.param) == kPoolTable ? "pool" : "snooker");
                         });

TEST_P(EveryTable, ThePictureFitsThePhysics) {
  // Balls or a cue lying over a pocket or cushion would spoil the pixels measured below.
  desk_->V_CleanGameScene();
  const Image frame = Capture();
  for (int pocket = 0; pocket < kPocketCount; ++pocket) {
    EXPECT_LT(Brightness(PixelAt(frame, desk_->Rules().GetHoleInfo(pocket).center)), 20) << "pocket " << pocket;
  }
  for (int cushion = 0; cushion < kCushionCount; ++cushion) {
    const auto points = desk_->Rules().GetBoundaryInfo(cushion).points;
    // Points 1 and 2 bound the cushion's playing face. The probe sits two fifths of the way along
    // it and moves at right angles to it.
    const Vec2 face = Lerp(points[1], points[2], 0.4F);
    const Vec2 across = (points[2] - points[1]).Normalized().Perpendicular();
    // The change in brightness from one unit before the offset to one unit beyond it; the drawn
    // edge is where this is greatest.
    const auto stepAt = [&](int offset) {
      const Vec2 point = face + across * static_cast<float>(offset);
      return std::abs(Brightness(PixelAt(frame, point - across)) - Brightness(PixelAt(frame, point + across)));
    };
    // Starting at the far end makes a picture without any edge fail: no step beats the first, -8
    // stays, and 8 is more than the 2 allowed.
    int sharpest = -8;
    for (int offset = -8; offset <= 8; ++offset) sharpest = stepAt(offset) > stepAt(sharpest) ? offset : sharpest;
    EXPECT_LE(std::abs(sharpest), 2) << "cushion " << cushion;
  }
}

// Aimed at the bottom cushion from near the top one, the stick points up across the top rail towards the players'
// plates and the buttons, which it must not cover; over the table it shows.
TEST_P(EveryTable, TheCueIsDrawnOnlyOverTheTable) {
  const float ball = desk_->Metrics().ballDiameter;
  // The cue ball's centre lies one ball diameter below the bed's top edge, as positions here count
  // from the table's centre.
  desk_->LayOut({{kCueBall, {-150, desk_->Rules().tableRect().height / 2 - ball}}, {1, {200, 0}}});
  const Vec2 cueBall = BallAt(kCueBall);
  Tap(cueBall - Vec2(0, 150));
  Settle();
  ASSERT_TRUE(desk_->Screen().cue.arm->IsVisible());
  Shot("cue-towards-the-plates");
  const Image with = Capture();
  // The two pictures differ in nothing but the stick, so a tolerance of 0 can be asked for.
  desk_->Screen().cue.arm->SetVisible(false);
  const Image without = Capture();
  const Rect table = desk_->Screen().table.cloth->GetWorldBox();
  // Guards the loop below, which would also pass if no stick were drawn at all. The point is two
  // diameters above the cue ball, thus one beyond the bed's edge.
  EXPECT_FALSE(
      test::IsNear(PixelAt(with, cueBall + Vec2(0, 2 * ball)), PixelAt(without, cueBall + Vec2(0, 2 * ball)), 0));
  for (float y = table.MaxY() + 1; y < DesignSize().height; y += 2) {
    const Vec2 point(cueBall.x, y);
    EXPECT_TRUE(test::IsNear(PixelAt(with, point), PixelAt(without, point), 0)) << "above the table at " << y;
  }
}

TEST_P(EveryTable, TheBreakIsPlacedBehindTheLine) {
  const Rect bed = desk_->Rules().tableRect();
  RunSeconds(0.5F);
  Shot("hand");
  PlaceCueBall(Center() + Vec2(100, 30));
  if (IsPool()) {
    // Pool pulls the ball back until its edge touches the line: on a bed 800 wide with a ball of
    // 24, its centre stands 200 - 12 = 188 from the left. The height is kept. Snooker instead
    // refuses the place and leaves the ball in hand.
    EXPECT_NEAR(BallAt(kCueBall).x, bed.x + bed.width / 4 - desk_->Metrics().ballDiameter / 2, 1);
    EXPECT_NEAR(BallAt(kCueBall).y, Center().y + 30, 0.1);
  } else {
    EXPECT_EQ(desk_->Stored(), DeskStateType::BallInHand) << "outside the D";
    PlaceCueBall({bed.x + bed.width * 0.18F, Center().y + 30});
  }
  ASSERT_EQ(desk_->Stored(), DeskStateType::Aiming);
  Settle();
  Shot("break");

  Press(BallAt(kCueBall));
  EXPECT_EQ(desk_->Stored(), DeskStateType::BallInHand) << "a placed ball can be picked up again";
  Release();
}

TEST_P(EveryTable, TheBallInHandStartsWhereItMayStay) {
  const auto mayStay = [&] {
    return desk_->Table().IsCuePosValid(false) && desk_->Screen().placing.validHand->IsVisible();
  };
  EXPECT_TRUE(mayStay());
  if (IsPool()) return;
  // The red takes the very place where the cue ball began, so going back there is no longer
  // allowed and another place must be found.
  desk_->Rules().SetBallViewPos(1, BallAt(kCueBall));
  PlaceCueBall(Center() + Vec2(100, 30));
  EXPECT_TRUE(mayStay()) << "back from outside the D, with a red on its first place";
  // The centre is outside the D, so the check holds only if Start itself moves the ball.
  desk_->Rules().SetBallViewPos(kCueBall, Center());
  desk_->Start(GameRealMode::Online);
  EXPECT_TRUE(mayStay()) << "online";
}

TEST_P(EveryTable, TheBallsWaitForTheCueAndMeetAtTheGhost) {
  desk_->LayOut({{0, {-200, -40}}, {3, {100, 60}}, {5, {-300, 150}}, {11, {250, -120}}, {8, {0, 160}}});
  // Aimed 12 above the centre, the shot is a cut, so the ball's path can be told from the cue
  // ball's.
  Tap(BallAt(3) + Vec2(0, 12));
  const Vec2 ghost = desk_->Screen().aim.ghostBall->GetPosition();
  const Vec2 cueBall = BallAt(kCueBall), target = BallAt(3);
  Settle();
  PullPower(0.25F);
  Shot("aim");
  Release();
  RunSeconds(0.2F);
  // Letting go starts the stick's stroke; the ball must still lie there 0.2 seconds later.
  EXPECT_EQ(BallAt(kCueBall), cueBall);
  ASSERT_TRUE(RunUntil([&] { return BallAt(kCueBall) != cueBall; }, 10));
  EXPECT_EQ(Speaker().TimesPlayed(desk_sound::kWeakStroke), 1);

  const float firstStep = BallAt(kCueBall).DistanceTo(cueBall);
  RunFrames();
  // After one more frame the whole way must be two first steps; running the physics twice in a
  // frame would make it about three.
  EXPECT_NEAR(BallAt(kCueBall).DistanceTo(cueBall), 2 * firstStep, firstStep / 10) << "one step a frame";

  Vec2 beforeContact;
  ASSERT_TRUE(RunUntil([&] {
    // Keeps the cue ball's last place while the target is still at rest. Contact falls within the
    // next step, so that place may be one step short of the ghost.
    if (BallAt(3) == target) beforeContact = BallAt(kCueBall);
    return BallAt(3) != target;
  }));
  EXPECT_LE(beforeContact.DistanceTo(ghost), firstStep);
  // The struck ball leaves along the line from the ghost's centre to its own; 0.995 allows a
  // little under 6 degrees.
  EXPECT_GT((BallAt(3) - target).Normalized().Dot((target - ghost).Normalized()), 0.995F);
  EXPECT_EQ(Speaker().TimesPlayed(desk_sound::kBall), 1);
  EXPECT_TRUE(RunUntil([&] { return Speaker().TimesPlayed(desk_sound::kCushion) > 0; }));
}

TEST_P(EveryTable, PottedBallsDropAndRollIntoTheStrip) {
  for (const int ball : {2, 12}) {
    // The 5 stays up, so that potting the ball in question does not end the practice.
    LineUpPot(ball, {{5, {-300, 150}}});
    Shoot(0.3F);
    ASSERT_FALSE(desk_->Table().IsBallOnPool(ball));
  }
  EXPECT_EQ(Speaker().TimesPlayed(desk_sound::kPocket), 2);
  RunSeconds(5);
  Shot("strip");
  ASSERT_EQ(desk_->Strip().Balls().size(), HasStrip() ? 2U : 0U);
  if (!HasStrip()) return;
  const Vec2 first = desk_->GetBallInLine(2)->position, second = desk_->GetBallInLine(12)->position;
  EXPECT_NEAR(first.DistanceTo(second), 25.2F * desk_->Metrics().scale, 0.01);
  EXPECT_TRUE(desk_->Screen().table.strip->GetWorldBox().Contains(first));
  // Read before the strip is cleared: the same pixel must change afterwards, which proves that a
  // ball was drawn there.
  const Color drawn = PixelAt(first);
  desk_->Strip().Clear();
  EXPECT_FALSE(test::IsNear(PixelAt(first), drawn, 20));
}

TEST_P(EveryTable, AScratchGivesBallInHandAfterTheDrop) {
  const Vec2 pocket = desk_->Rules().GetHoleInfo(kTopSidePocket).center;
  desk_->LayOut({{0, {0, 50}}, {5, {-300, 150}}});
  Tap(pocket);
  Shoot(0.3F);
  // In pool the shot still counts as running while the cue ball drops, so placing must wait for
  // the drop to end.
  if (IsPool()) {
    EXPECT_EQ(desk_->Stored(), DeskStateType::Running);
  }
  ASSERT_TRUE(RunUntil([&] { return !desk_->IsCueBallDropping(); }, 40));
  EXPECT_EQ(desk_->Stored(), DeskStateType::BallInHand);
  PlaceCueBall(Center() + (IsPool() ? Vec2(200, -50) : Vec2(-300, 20)));
  EXPECT_EQ(desk_->Stored(), DeskStateType::Aiming);
  EXPECT_NEAR(BallAt(kCueBall).x - Center().x, IsPool() ? 200 : -300, 0.1);
}

TEST_P(EveryTable, PracticeEndsWithTheLastBall) {
  // Registered before the shot, or the notice of the end would go unheard.
  desk_->AddObNotification("Notification_LogicGameEnd");
  LineUpPot(2);
  Shoot(0.3F);
  EXPECT_TRUE(desk_->heard.contains("Notification_LogicGameEnd"));
}

}  // namespace
