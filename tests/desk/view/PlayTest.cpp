// Aiming, the 8-ball rulings and the editor's hand, on the pool table.
#include <gmock/gmock.h>

#include "desk/ports/MenuRowsPort.h"
#include "engine/render/Image.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/modal/ModalLayer.h"
#include "tests/support/desk/DeskTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// Fixture for the pool table on one device. The helpers read the desk's rules object directly, so
// a test can compare the aim in radians and the cue ball's limits without going through the
// screen.
class PoolDesk : public test::DeskTest {
 protected:
  using DeskTest::DeskTest;

  float AimAngle() { return desk_->Rules().aimerRadians(); }
  // The x of the line a quarter of the way along the table. A cue ball in hand after a break must
  // stay to the left of it.
  float HeadString() { return desk_->Rules().tableRect().At({0.25F, 0}).x; }
  MPLOGIC_JKQ::CJkqPoolStatus& Status() { return desk_->Rules().kqClient()->Status(); }
  // A full rack along the bottom and the left of the table, out of the way of LineUpPot.
  static std::map<int, Vec2> Bystanders(int first = 1) {
    std::map<int, Vec2> balls;
    // Neighbours stand 34 apart in x and take turns on three rows, so they do not overlap: ball 1
    // lies at (-366, -120), ball 3 at (-298, -150), ball 15 at (110, -150). Ball 0 is left out by
    // default, and the caller adds the cue ball.
    for (int ball = first; ball < kPoolBallCount; ++ball) balls[ball] = {-400 + ball * 34, -150 + ball % 3 * 30};
    return balls;
  }
  // Hidden icons are skipped, so the result lists just what the player sees in the row, in slot
  // order.
  std::vector<std::string> Icons(const UserBallInhole& row) {
    std::vector<std::string> pictures;
    for (const Sprite* icon : row.icons) {
      if (icon->IsVisible()) pictures.emplace_back(icon->ShownPicture());
    }
    return pictures;
  }
};

class EveryPoolDesk : public testing::WithParamInterface<test::DeskDevice>, public PoolDesk {
 protected:
  EveryPoolDesk() : PoolDesk(GetParam()) {}

  // The device's name goes into the picture's name, as the same test runs once per device and the
  // pictures must not replace one another.
  void Shot(std::string_view what) { Screenshot(fmt::format("{}-{}", what, GetParam().name)); }
};

// Two pixels to a point, so that a ball's number can be made out.
class LargeDesk : public testing::WithParamInterface<test::DeskDevice>, public test::DeskTest {
 protected:
  LargeDesk() : DeskTest({GetParam().name, GetParam().frame * 2, GetParam().tablet}) {}

  // The middle of the ball's white spot, from the ball's centre.
  Vec2 SpotOf(int ball) {
    // One capture serves the whole scan. At least one pixel must pass the test below, since the
    // sum is divided by the count, so the ball has to show its spot before this is called.
    const Image frame = Capture();
    Vec2 sum;
    int count = 0;
    for (int y = -11; y <= 11; ++y) {
      for (int x = -11; x <= 11; ++x) {
        // The length keeps the corners of the 23 by 23 square out, which would read the cloth.
        // What is left counts as white when its green is above 150.
        const bool onSpot = Vec2(x, y).Length() < 11 && PixelAt(frame, BallAt(ball) + Vec2(x, y)).g > 150;
        if (onSpot) sum += Vec2(x, y), ++count;
      }
    }
    return sum / static_cast<float>(count);
  }
};

INSTANTIATE_TEST_SUITE_P(Desk, EveryPoolDesk, testing::ValuesIn(test::kDeskDevices), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Desk, LargeDesk, testing::ValuesIn(test::kDeskDevices), testing::PrintToStringParamName());

TEST_P(LargeDesk, ABallThatRollsRightCarriesItsNumberRight) {
  Open();
  // The numbers lie on the ball's own z axis, which a rack turns at random. It must be able to come up.
  const auto axis = [&](std::size_t part) { return std::abs(desk_->Rules().GetBallViewWpos(7)[8 + part]); };
  // The z part counts without its sign, so either end of the axis will do. Above 0.85 the axis
  // lies within about 32 degrees of the line of sight.
  const auto numberIsUp = [&] { return axis(2) > 0.85F; };
  int seed = 1;
  // A ball rolling along x turns about the y axis, which leaves the y part of its number's axis as
  // it is. With at most 0.2 there, the z part can still reach about 0.98 (the root of 1 - 0.04)
  // and so pass 0.85.
  do desk_->Table().NewGame(&seed);
  while (axis(1) > 0.2F);
  desk_->LayOut({{0, {-120, 0}}, {7, {0, 0}}});
  Tap(BallAt(7));
  Strike(0.14F);
  // The number must first be down and then come up. Measuring from the moment it appears leaves
  // the spot room to travel; a number that was already up could be about to roll out of sight.
  ASSERT_TRUE(RunUntil([&] { return BallAt(7).x > Center().x + 30 && !numberIsUp(); }));
  ASSERT_TRUE(RunUntil(numberIsUp));

  const Vec2 from = BallAt(7), spot = SpotOf(7);
  ASSERT_TRUE(RunUntil([&] { return BallAt(7).x > from.x + 6; }));
  // SpotOf measures from the ball's centre, so the ball's own 6 points of travel are not in this
  // figure. It is the turning alone that must carry the spot right.
  EXPECT_GT(SpotOf(7).x - spot.x, 2.5);
  EXPECT_NEAR(SpotOf(7).y, spot.y, 1);
}

TEST_F(PoolDesk, ABriefTapAimsAndADragTurnsAroundTheCueBall) {
  Open();
  desk_->LayOut({{0, {0, 0}}, {1, {-300, -150}}});
  Tap(Center() + Vec2(100, 100));
  // The cue ball lies in the centre, so a tap at (100, 100) from there gives 45 degrees.
  EXPECT_NEAR(AimAngle(), ToRadians(45), 1e-3);

  // Held for three seconds, the press is no brief tap: the release must leave the aim where it
  // was, though the finger is on the other side of the cue ball.
  Press(Center() + Vec2(-100, 100));
  RunSeconds(3);
  Release();
  EXPECT_NEAR(AimAngle(), ToRadians(45), 1e-3);

  // The finger goes from angle 0 to 0.2 around the cue ball. The turn is added to the aim that
  // stood before, 45 degrees; the aim does not jump to the finger.
  Drag(Center() + Vec2(200, 0), Center() + Vec2::FromAngle(0.2F) * 200, 4);
  EXPECT_NEAR(AimAngle(), ToRadians(45) + 0.4F, 1e-3) << "twice the finger's angle over open cloth";
}

TEST_F(PoolDesk, WithFreeHitTheCueIsPulledOnTheTable) {
  GameConfig::getInstance()->SetFreeHit(true);
  Open();
  desk_->LayOut({{0, {0, 0}}, {1, {200, 0}}});
  // This aims along +x, so a pull on the cue goes towards -x.
  Tap(BallAt(1));
  EXPECT_FALSE(Find("Unique_Frame.png"));

  Press(Center() + Vec2(-100, 0));
  Move(Center() + Vec2(-140, 0));
  // 40 points of pull give 0.4.
  EXPECT_NEAR(desk_->Rules().SafeGetHitPercent(), 0.4, 0.02);
  // This is 40 points past where the finger came down, on the side of the ball, so no power is
  // left and the release must not shoot.
  Move(Center() + Vec2(-60, 0));
  Release();
  EXPECT_TRUE(desk_->Table().IsStopped()) << "pushed back to nothing";

  Drag(Center() + Vec2(-100, 0), Center() + Vec2(-160, 0));
  EXPECT_TRUE(RunUntil([&] { return BallAt(1).x > Center().x + 210; }, 120));
}

TEST_F(PoolDesk, ATimeOutWithTheFingerOnTheBarDoesNotLockTheTable) {
  Open();
  desk_->LayOut({{0, {0, 0}}, {1, {200, 0}}});
  PullPower(0.5F);
  // Touch is switched off while the finger still holds the bar, as when the time runs out. The
  // release that follows must not shoot at the half power already set.
  desk_->Flags().touchEnabled = false;
  Release();
  EXPECT_TRUE(desk_->Table().IsStopped());
  desk_->Flags().touchEnabled = true;
  // A press still held as active from before would swallow this tap; the new aim shows that the
  // bar let go.
  Tap(Center() + Vec2(0, 100));
  EXPECT_NEAR(AimAngle(), ToRadians(90), 1e-3);
}

TEST_F(PoolDesk, AnOpponentsShotWaitsForItsWholeStrokeWhateverTouchesTheAim) {
  Open();
  desk_->LayOut({{0, {0, 0}}, {1, {200, 0}}});
  desk_->userOnStep = false;
  // The aim points left, away from ball 1, which is why the last check waits for the cue ball to
  // pass to the left of the centre.
  desk_->Rules().SetAimerPos(Center() + Vec2(-100, 5), false);
  desk_->Rules().SafeSetHitPercent(0.6F);
  desk_->Rules().DoCueHitSp(PoolBaseEx::kLocalSeat);
  desk_->State().StartDoCueHit(1);
  RunSeconds(1);
  // Changing the aim's scale in the middle of the stroke must not set the ball off early: 1.2
  // seconds into the stroke it still lies exactly in the centre.
  desk_->I_SetAimScale(200);
  RunSeconds(0.2F);
  EXPECT_EQ(BallAt(kCueBall), Center());
  EXPECT_TRUE(RunUntil([&] { return BallAt(kCueBall).x < Center().x; }, 60));
}

TEST_F(PoolDesk, ThePathFollowsTheCushionsOnlyWhenAsked) {
  Open();
  desk_->LayOut({{0, {-200, 0}}, {1, {200, 0}}});
  // Sets the status, then taps, and returns one mark per aim segment, x for visible. The calls all
  // aim a little differently, so no tap repeats the aim before it.
  const auto shown = [&](AimStatus status, Vec2 aim) {
    desk_->I_setAimStatus(status);
    Tap(Center() + aim);
    std::string marks;
    for (const Node* segment : desk_->Screen().aim.segments) marks += segment->IsVisible() ? 'x' : '-';
    return marks;
  };
  // The first segment is the line to whatever is hit first, the next two are the legs after a
  // cushion, the last two the contact lines. An aim at ball 1 never shows cushion legs, and an aim
  // at the cushion never shows contact lines.
  EXPECT_EQ(shown(AimStatus::Plain, {200, 10}), "x----");
  EXPECT_EQ(shown(AimStatus::ContactLines, {200, 12}), "x--xx");
  EXPECT_EQ(shown(AimStatus::Path, {200, 14}), "x----");
  EXPECT_EQ(shown(AimStatus::ContactLines, {-120, 120}), "x----");
  EXPECT_EQ(shown(AimStatus::PathAndContactLines, {-120, 130}), "xxx--");
  Screenshot("path");
}

TEST_P(EveryPoolDesk, TheFirstPotDecidesTheGroupsAndFillsAnIcon) {
  Open(kPoolTable, GameRealMode::Online);
  LineUpPot(3, Bystanders());
  Shoot(0.3F);
  RunSeconds(1.4F);
  EXPECT_TRUE(Sees("Desk_User_Solids.png"));
  EXPECT_THAT(Icons(desk_->Screen().solids), ElementsAre("BallDeskLayer_BallInHole_3.png"));
  EXPECT_THAT(Icons(desk_->Screen().stripes), IsEmpty());
  const Color icon = PixelAt(desk_->Screen().solids.icons[0]->GetWorldBox().At({0.5F, 0.18F}));
  EXPECT_GT(icon.r, icon.b + 50) << "the red of the 3 is on the screen";
  // The pot must leave this picture as the last child of the ball layer.
  EXPECT_EQ(desk_->Screen().table.ballLayer->GetChildren().back()->ShownPicture(), "BallDeskLayer_Volumes_Ball.png");

  // The 3 gave the user the solids, so a stripe is now the wrong ball: the ghost ball turns red,
  // and the shot at it below is a foul.
  Tap(BallAt(15));
  EXPECT_EQ(desk_->Screen().aim.ghostBall->GetColor(), color::kRed);
  Shot("groups");
  Shoot(0.3F);
  RunSeconds(0.5F);
  EXPECT_TRUE(Sees(Loc("KEY_GAME_FOUL_STR") + Loc("KEY_GAME_FOUL_STR2")));
  EXPECT_EQ(desk_->Stored(), DeskStateType::BallInHand);
  Shot("foul");
}

TEST_P(EveryPoolDesk, AFinishedGroupTurnsIntoTheBlackWhosePocketMustBeCalled) {
  Open(kPoolTable, GameRealMode::Online);
  Status().config.specHoleMode = MPLOGIC_JKQ::JkqCallMode::OnBlack;
  Status().whoIsSingle = 0;
  // Six of the seven solids count as potted, to match a layout that holds only the 7 and the balls
  // from 8 up.
  Status().seats[0].ballCount = 6;
  LineUpPot(7, Bystanders(kEightBall));
  // The status was written directly, so these three calls bring the rows on the screen into line
  // with it. The six icons checked next come from here.
  desk_->V_SelectBall();
  desk_->RestoreUserBallInfo();
  desk_->I_RestoreBallInLine(false);
  EXPECT_EQ(Icons(desk_->Screen().solids).size(), 6U);
  Shoot(0.3F);
  RunSeconds(3);
  EXPECT_THAT(Icons(desk_->Screen().solids), ElementsAre("BallDeskLayer_BallInHole_8.png"));
  ASSERT_TRUE(Sees(Loc("KEY_EIGHT_HOLE")));
  Shot("call");

  // Until a pocket is called, a tap must not turn the aim and a strike must not move a ball. The
  // same tap is repeated after the call and must then turn the aim.
  const float aim = AimAngle();
  Tap(BallAt(kEightBall));
  EXPECT_EQ(AimAngle(), aim);
  Strike(0.5F);
  EXPECT_TRUE(desk_->Table().IsStopped());
  Tap(desk_->Rules().GetHoleInfo(4).center);
  EXPECT_EQ(desk_->Rules().GetSpecHole(), 4);
  EXPECT_FALSE(Find(Loc("KEY_EIGHT_HOLE")));
  Tap(BallAt(kEightBall));
  EXPECT_NE(AimAngle(), aim);
  Shot("called");
}

TEST_F(PoolDesk, TheBlackOnTheBreakCallsForANewRack) {
  Open(kPoolTable, GameRealMode::Online);
  LineUpPot(kEightBall, Bystanders());
  Status().firstCue = true;
  Shoot(0.3F);
  RunSeconds(0.5F);
  EXPECT_TRUE(Sees(Loc("KEY_GAME_CUE_RESTART")));
  EXPECT_FALSE(desk_->GetBallInLine(kEightBall));
  EXPECT_EQ(desk_->Stored(), DeskStateType::BallInHand);
  EXPECT_LT(BallAt(kCueBall).x, HeadString());
}

TEST_F(PoolDesk, AScratchOnTheBreakGivesBallInHandBehindTheLine) {
  Open(kPoolTable, GameRealMode::Online);
  std::map<int, Vec2> balls = Bystanders(2);
  // The bystanders lie at y -90 or lower, so nothing is between this place and the top side
  // pocket, and the cue ball drops without touching a ball.
  balls[kCueBall] = {0, 50};
  desk_->LayOut(balls);
  Status().firstCue = true;
  Tap(desk_->Rules().GetHoleInfo(kTopSidePocket).center);
  Shoot(0.3F);
  RunSeconds(1);
  ASSERT_EQ(desk_->Rules().GetLastResult(), ShotResult::BreakFoul);
  EXPECT_TRUE(Sees(Loc("KEY_GAME_FOUL_STR") + Loc("KEY_GAME_FOUL_STR3")));
  // Ball 1 was not laid out. Both outcomes pass, on the table or in the strip; only a strip that
  // disagrees with the table fails.
  EXPECT_EQ(desk_->GetBallInLine(1) == nullptr, desk_->Table().IsBallOnPool(1)) << "the strip follows the table";
  ASSERT_EQ(desk_->Stored(), DeskStateType::BallInHand);
  // The place asked for is right of the centre. The ball is still put down, but held behind the
  // line.
  PlaceCueBall(Center() + Vec2(200, 100));
  EXPECT_EQ(desk_->Stored(), DeskStateType::Aiming);
  EXPECT_LT(BallAt(kCueBall).x, HeadString());
}

TEST_F(PoolDesk, TheBallsOfTheBreakAreListedOnce) {
  Open(kPoolTable, GameRealMode::Online);
  // Ball 2 is reported twice and the black once; the list must show the 2 and the 10 and leave the
  // black out.
  for (const int ball : {2, 10, 2, kEightBall}) desk_->BallToHole(true, true, 1, ball);
  desk_->V_StopStepLogic();
  RunSeconds(0.5F);
  EXPECT_TRUE(Sees("BallDeskLayer_BallInHole_2.png"));
  EXPECT_TRUE(Sees("BallDeskLayer_BallInHole_10.png"));
  EXPECT_FALSE(Find("BallDeskLayer_BallInHole_8.png"));
  // Listing empties the record, so the balls of the break are not carried over to the next shot.
  EXPECT_THAT(desk_->Potted().onBreak, IsEmpty());
  Screenshot("break-list");
}

// A window without a way out keeps the key while it stays.
TEST_F(PoolDesk, TheBackKeyIsTheTablesOnlyWithNoWindowInFront) {
  Open();
  Modals().AddModalLayer(Create<ModalLayerEx>(), kInGameMenuTag);
  Settle();
  PressKey(Key::Back);
  EXPECT_TRUE(Modals().GetModalLayer(kInGameMenuTag));
  EXPECT_EQ(desk_->backPresses, 0);
  Modals().RemoveModalLayer(kInGameMenuTag);
  Settle();
  PressKey(Key::Back);
  EXPECT_EQ(desk_->backPresses, 1);
}

TEST_F(PoolDesk, TutorialGatesShutOutTheTableAndReportTheAim) {
  Open();
  desk_->LayOut({{0, {0, 0}}, {1, {-300, -150}}});
  Tap(Center() + Vec2(100, 0));
  desk_->AddObNotification("SeniorTeachHighCueMsg_2");
  // With the gate at 204 the tap must leave the aim at 0, where the tap before the gate put it.
  desk_->State().Gates().highCueGate = 204;
  Tap(Center() + Vec2(0, 100));
  EXPECT_NEAR(AimAngle(), 0, 1e-3);

  desk_->State().Gates().highCueGate = 205;
  // The first drag takes the finger through about 37 degrees and must go unreported. The next adds
  // about 17, and then the notification must have been heard.
  Drag(Center() + Vec2(200, 0), Center() + Vec2(200, 150), 30);
  EXPECT_THAT(desk_->heard, IsEmpty());
  Drag(Center() + Vec2(200, 0), Center() + Vec2(200, 60), 20);
  EXPECT_TRUE(desk_->heard.contains("SeniorTeachHighCueMsg_2"));
}

TEST_F(PoolDesk, TheEditorKeepsBallsNumberedByRole) {
  using enum PuzzleBallType;
  Open(kPoolTable, GameRealMode::Puzzle);
  desk_->SetName("PuzzleEditGameDesk");
  desk_->LayOut({});
  desk_->AddObNotification("BallChangeIndex");
  desk_->AddObNotification("BallDelIndex");
  DeskPuzzle& puzzle = desk_->Puzzle();
  puzzle.editing = true;
  for (std::size_t role = 0; role < puzzle.palette.size(); ++role) puzzle.palette[role] = {300 + role * 60, 10, 40, 20};
  const auto add = [&](PuzzleBallType role, float x) {
    Drag(puzzle.palette[static_cast<std::size_t>(role)].Center(), Center() + Vec2(x, 0), 2);
  };
  // The fixed ball comes second but keeps the highest number, so it moves up with each later ball:
  // 1-2 for the target, 2-3 and 3-4 for the friends. Only the last message is kept in heard.
  add(Cue, -200), add(Fixed, -100), add(Target, 0), add(Friend, 100), add(Friend, 200);
  EXPECT_THAT(puzzle.roles,
              ElementsAre(Pair(0, Cue), Pair(1, Target), Pair(2, Friend), Pair(3, Friend), Pair(4, Fixed)));
  EXPECT_EQ(desk_->heard["BallChangeIndex"], Value("3-4;"));
  // Being static belongs to the ball and must move with it from 3 to 4, leaving the friend that
  // took number 3 free to roll.
  EXPECT_TRUE(desk_->Table().IsBallStatic(4));
  EXPECT_FALSE(desk_->Table().IsBallStatic(3));
  desk_->SetPuzzleBallShow(3, false);
  EXPECT_TRUE(Until("Desk_Aim_2Ball_Big.png"));
  Screenshot("editor");

  // Dropping a ball on another one takes it off the table. The higher numbers close the gap, so
  // the fixed ball, still at x -100, goes from 4 to 3.
  Drag(BallAt(2), BallAt(1), 2);
  EXPECT_EQ(desk_->heard["BallDelIndex"], Value(2));
  EXPECT_EQ(desk_->heard["BallChangeIndex"], Value("3-2;4-3;"));
  EXPECT_NEAR(BallAt(3).x, Center().x - 100, 0.01);
  EXPECT_FALSE(desk_->Table().IsBallOnPool(4));
}

}  // namespace
