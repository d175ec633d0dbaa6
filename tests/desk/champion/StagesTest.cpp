/*
 * Plays the other champion modes on their stages and checks the desk's panels against the rules
 * and against the result that is reported. The usual path is Start, then turns played by the coach
 * or by a weak shot on purpose, then PlayToResult or AwaitResult. Further tests cover the menu,
 * changing stages, a missing stage and the arithmetic of the bars. The ChampionLooks tests repeat
 * the layout checks on each device of the list.
 */
#include "desk/champion/ChampionEntry.h"
#include "desk/champion/hud/BossPanel.h"
#include "desk/champion/hud/ScorePanel.h"
#include "engine/console/Targets.h"
#include "engine/platform/Display.h"
#include "engine/render/TextureCache.h"
#include "framework/config/GameConfig.h"
#include "tests/desk/champion/ChampionTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatEq;

namespace test {
namespace {

TEST_F(ChampionTest, ADuelRunsFromHelpThroughTheRobotsTurnsToOneResult) {
  // Open rather than Start, because Start would tap past the help and run through the opening that
  // is checked here.
  Open("31_1");
  ASSERT_TRUE(Sees(Loc("KEY_HELP_TAP_TO_CONTINUE")));
  Tap(Vec2(4, 4));
  ASSERT_TRUE(Until("Cp_Game_Ready.png"));
  ASSERT_TRUE(Until("Cp_Game_Go.png"));
  // The balls stay hidden until the opening is over.
  EXPECT_FALSE(Desk().Flags().ballsShown);
  ASSERT_TRUE(AwaitTurn());

  PlaceCueBall(Desk().TableCenter() + Vec2(-300, 0));
  // Too weak to do anything useful, so the turn passes to the robot.
  ShootAt(Desk().TableCenter() + Vec2(-300, 100), 0.05F);
  ASSERT_TRUE(RunUntil([&] { return !Desk().V_IsUserOnStep(); }));
  // In the rules the robot's shot is already rolling, while the screen still shows the cue being
  // drawn back.
  ASSERT_TRUE(RunUntil([&] { return !Rules().GetKqGameBase()->IsStopped(); }));
  EXPECT_TRUE(Sees("CueArm"));
  const Vec2 struck = Desk().CueBallPoint();
  RunSeconds(1);
  // The shown ball must not follow the rules until the cue reaches it, so it is still in place a
  // second later.
  EXPECT_EQ(Desk().CueBallPoint(), struck) << "the ball waits for the robot's cue";

  const Json::Value result = PlayToResult();
  EXPECT_EQ(result["over"], 1);
  EXPECT_EQ(result["gameMode"], "normal");
  EXPECT_EQ(result["keep"], 5);
  EXPECT_EQ(result["result"].asBool(), Rules().GetCurWinRound().won == 1);
  EXPECT_EQ(result["result"].asBool(), result["iStar"].asInt() > 0);
  EXPECT_EQ(TextOf("Score"), result["iScore"].asString());
  Screenshot("duel-over");
  // Leaves time for a second report, which must not come.
  RunSeconds(5);
  EXPECT_EQ(results_.size(), 1U);
}

TEST_F(ChampionTest, ABossWithCalledPocketsGoesOnThroughItsRounds) {
  Start("34_6");
  Json::Value result = PlayToResult();
  // An "over" of 2 means that another round is due, and 1 that the match has ended. After each
  // round, wins and losses add up to the rounds played, and there are at most three.
  for (int round = 1; result["over"] == 2 && round < 3; ++round) {
    EXPECT_EQ(result["iWin"].asInt() + result["iLoss"].asInt(), round);
    champion::ContinueGame("");
    // The panels must carry the standing over into the new round.
    EXPECT_EQ(TextOf("RoundsWon"), result["iWin"].asString());
    EXPECT_EQ(TextOf("Score"), result["iCurScore"].asString());
    Screenshot("next-round");
    result = PlayToResult();
  }
  EXPECT_GE(results_.size(), 2U);
  EXPECT_EQ(result["over"], 1);
  EXPECT_GE(Rules().GetCurWinRound().won, 1) << "the player never got to call the black";
  champion::ContinueGame("");
  // Once the match is decided, continuing starts no further round.
  EXPECT_FALSE(Rules().IsInGame());
}

TEST_F(ChampionTest, LightningsClockStartsWithTheBreakAndRunsOut) {
  Start("35_5");
  RunSeconds(3);
  // Three seconds have passed and the clock still shows its full time, since nobody has broken
  // yet.
  EXPECT_EQ(TextOf("Clock"), "01:50");
  PlayWell();
  // 12000 frames are 200 seconds at 60 a second, well above the 110 seconds on the clock.
  ASSERT_TRUE(RunUntil([&] { return Find("OtherImage.bundle/OtherImg/CpGame_TimeOver.png"); }, 60 * 200));
  RunSeconds(0.5F);
  Screenshot("time-over");
  EXPECT_EQ(TextOf("Clock"), "00:00");
  const Json::Value result = AwaitResult();
  EXPECT_EQ(result["result"], 0);
  EXPECT_EQ(result["gameMode"], "lightning");
  EXPECT_EQ(result["iStar"], 0);
}

TEST_F(ChampionTest, ScoringKnocksTheBossOut) {
  Start("31_5");
  while (AwaitTurn() && Rules().IsInGame() && !HasFailure()) {
    PlayWell();
    // The knock-out can come in the middle of a shot, so the wait ends on either a free table or
    // the end of the game.
    ASSERT_TRUE(RunUntil([&] { return Desk().Flags().touchEnabled || !Rules().IsInGame(); }));
    if (!Rules().IsInGame()) break;
  }
  ASSERT_TRUE(Until("OtherImage.bundle/OtherImg/CpGame_Ko.png"));
  RunSeconds(0.5F);
  Screenshot("knock-out");
  EXPECT_FALSE(Find("Desk_Lightning_Blood1.png"));
  const Json::Value result = AwaitResult();
  EXPECT_EQ(result["result"], 1);
  // The score is the time left in whole seconds, at 60 ticks each: 1830 ticks give 30.
  EXPECT_EQ(result["iScore"], Rules().GetLeftTick() / 60);
}

TEST_F(ChampionTest, EndlessLosesAHeartWithEveryMiss) {
  Start("35_1");
  PlaceCueBall(Desk().TableCenter() + Vec2(-300, 0));
  int shots = 0;
  for (; shots < 10 && AwaitTurn(); ++shots) {
    // The hearts on show are counted before each shot and must match the lives in the rules.
    EXPECT_EQ(std::ssize(Find("Cp_Heart.png")->GetParent()->GetChildren()), Rules().GetLeftLife());
    ShootAt(Desk().CueBallPoint() + Vec2(0, 100), 0.02F);
  }
  // One break that costs nothing and four misses that cost a heart each.
  EXPECT_EQ(shots, 5) << "the break is free";
  ASSERT_EQ(results_.size(), 1U);
  EXPECT_EQ(results_[0]["result"], 0);
  EXPECT_EQ(results_[0]["gameMode"], "N14-1");
  EXPECT_FALSE(Find("Cp_Heart.png"));
}

TEST_F(ChampionTest, TheMenuResumesRestartsAndLeaves) {
  Start("31_3");
  PlayWell();
  AwaitTurn();
  // The place of the eight ball after the break tells later whether the table was set up anew.
  const Vec2 afterBreak = Rules().GetBallViewPos(kEightBall);
  Tap("ModeHelp");
  Settle();
  ASSERT_TRUE(Sees(Loc("KEY_HELP_TAP_TO_CONTINUE")));
  Tap(Vec2(4, 4));
  Settle();
  ChooseFromMenu("Bt_Resume");
  EXPECT_EQ(Modals().getModalCount(), 0);
  // The port now refuses a replay, so the menu may only show the message and must leave the balls
  // alone.
  replayAllowed_ = false;
  ChooseFromMenu("Bt_Rebegin");
  EXPECT_TRUE(Sees(Loc("KEY_CP_REPLAY_FAILED")));
  EXPECT_EQ(Rules().GetBallViewPos(kEightBall), afterBreak);

  replayAllowed_ = true;
  ChooseFromMenu("Bt_Rebegin");
  ASSERT_TRUE(AwaitTurn());
  // The restart puts the cue ball back in hand and reports no result for the game given up.
  // Leaving does report one, with "over" at 0.
  EXPECT_EQ(Desk().State().GetCurDeskState(), DeskStateType::BallInHand);
  EXPECT_TRUE(results_.empty());
  ChooseFromMenu("Bt_Exit");
  EXPECT_EQ(AwaitResult()["over"], 0);
}

TEST_F(ChampionTest, AnotherStageGetsADeskOfItsOwn) {
  Start("31_1");
  // A weak pointer does not keep the desk alive, so it shows whether the desk was replaced. The
  // same stage keeps its desk, while another stage ends it.
  const Weak<CpGameDesk> first = &Desk();
  champion::PlayGame(Description("31_1"));
  Settle();
  EXPECT_EQ(first.Get(), &Desk());
  Start("31_2");
  EXPECT_FALSE(first);
  EXPECT_EQ(TextOf("TargetsLeft"), "x2");
}

// A picture that is on its way to GL stays so until a frame is drawn, and frames here are not drawn unless captured.
TEST_F(ChampionTest, TheTableIsBuiltOnceThePicturesOnTheirWayAreIn) {
  TextureCache::Get().SetDecodesLazily(false);
  WritePicture("a.png", {20, 20});
  Display& display = *Director::Get().GetDisplay();
  ASSERT_TRUE(display.PrepareGl());
  // From here on, loaded pictures go to GL in the background and count as on their way.
  TextureCache::Get().UploadInBackground(display.ShareGl());
  ASSERT_TRUE(TextureCache::Get().Load("a.png"));
  champion::PlayGame(Description("31_1"));
  RunFrames(kFramesPerSecond / 2);
  // Half a second passes without a desk, because the picture still waits for a drawn frame.
  EXPECT_FALSE(CpGameDesk::Running());
  Stage().Add<Sprite>({.at = {10, 10}}, FindPicture("a.png"));
  // The capture draws a frame with the picture in it, which ends the wait and lets the table be
  // built.
  Capture();
  EXPECT_TRUE(Until("CpGameDesk"));
}

TEST_F(ChampionTest, AStageThatIsNotThereCanStillBeLeft) {
  // No such stage exists. Tapping and dragging on the desk must not crash it, and the way out
  // through the menu must still report.
  Open("31_99");
  Tap(Vec2(4, 4));
  RunSeconds(3);
  Drag({300, 300}, {500, 300});
  ChooseFromMenu("Bt_Exit");
  EXPECT_EQ(AwaitResult()["over"], 0);
}

TEST_F(ChampionTest, TheConsoleClearsAStageOnce) {
  Start("31_6");
  PushNotification("Notification_ClearMap", 2);
  PushNotification("Notification_ClearMap", 3);
  // The second notification comes after the stage is over and changes nothing: one result, with
  // the two stars of the first.
  ASSERT_EQ(results_.size(), 1U);
  EXPECT_EQ(results_[0]["iScore"], Desk().Stage().star2);
  EXPECT_EQ(results_[0]["iStar"], 2);
  EXPECT_EQ(results_[0]["iWin"], 3);
  // A description that does not parse gives JSON null as the result of leaving.
  EXPECT_EQ(ChampionDeskInfo("{").LeftResult(), "null\n");
}

TEST(ChampionBars, ShareOutScoreAndHitPoints) {
  EXPECT_EQ(StarBarPercent(150, 0, 300), 50);
  EXPECT_EQ(StarBarPercent(150, 300, 600), 0);
  // The percentage counts from the lower bound: 450 lies halfway between 300 and 600. A range of
  // no width, as below, counts as full and avoids a division by zero.
  EXPECT_EQ(StarBarPercent(450, 300, 600), 50);
  EXPECT_EQ(StarBarPercent(0, 0, 0), 100);
  // Four segments of 250 points. After a loss of 300, 700 are left: two full segments, 200 of 250
  // in the third, and nothing in the last.
  EXPECT_THAT(HpSegmentShares(1000, 4, 300), ElementsAre(1, 1, FloatEq(0.8F), 0));
  // A loss greater than the total leaves empty segments, not negative ones.
  EXPECT_THAT(HpSegmentShares(2, 3, 5), ElementsAre(0, 0, 0));
}

// One hit that drains three segments shows them going one after another, each copy hidden until its turn.
TEST_F(ChampionTest, ABossBarDrainsItsSegmentsInTurn) {
  Start("31_5");
  MapData stage = Desk().Stage();
  // Four segments of 100 points each. Losing 250 empties the last two and half of the second, so
  // three have to drain.
  stage.pass_score = 400;
  stage.pass_score_C = 4;
  int drained = 0;
  auto* panel = Desk().Add<BossPanel>({.z = 200}, stage, "", nullptr, [&] { ++drained; });
  panel->SetHpNum(250, false);
  // The copies still there, and those of them on show.
  const auto copies = [&] {
    std::pair<int, int> count;
    for (const Node* layer : panel->GetChildren())
      for (const Node* child : layer->GetChildren()) {
        count.first += child->GetName() == "HpDrain";
        count.second += child->GetName() == "HpDrain" && child->IsVisible();
      }
    return count;
  };
  float elapsed = 0;
  for (const auto& [seconds, left, shown, done] : {std::tuple{0.2F, 3, 1, 0}, {0.7F, 2, 1, 1}, {1.2F, 1, 1, 2}}) {
    // The times count from the hit, and exchange turns them into steps of 0.2, 0.5 and 0.5
    // seconds. At each one a single copy is on show, and the finished ones are gone.
    RunSeconds(seconds - std::exchange(elapsed, seconds));
    EXPECT_EQ(copies(), std::pair(left, shown)) << seconds << " s";
    EXPECT_EQ(drained, done) << seconds << " s";
  }
  RunSeconds(1);
  EXPECT_EQ(copies(), std::pair(0, 0));
  EXPECT_EQ(drained, 3);
}

class ChampionLooks : public testing::WithParamInterface<DeskDevice>, public ChampionTest {
 protected:
  ChampionLooks() : ChampionTest(GetParam()) {}
};

// The fixture fails on any picture, sound or text that is missing.
TEST_P(ChampionLooks, EveryModePlaysAShot) {
  const bool tall = GetParam().tablet;
  // Tablets run in Chinese and the other devices in the default language, so both sets of texts
  // get drawn.
  if (tall) GameConfig::getInstance()->SetLocLanguage(Language::SimplifiedChinese);
  for (const std::string stage : {"31_6", "33_3", "31_5", "35_4"}) {
    Start(stage);
    PlayWell();
    // A puzzle gets one shot, because its first may already have brought the roll-back offer. The
    // other modes play a second if the turn comes back.
    if (AwaitTurn() && Desk().Stage().mode != MapMode::NewPuzzle) PlayWell();
    AwaitTurn();
    RunSeconds(0.9F);
    Screenshot(fmt::format("{}-{}", GetParam().name, stage));
    EXPECT_TRUE(Desk().Flags().ballsShown);
  }
}

// The first teaching bubble explains the counts beside it and leaves the empty star slots above it in sight.
TEST_P(ChampionLooks, TheFirstBubbleLeavesTheStarSlotsInSight) {
  GameConfig::getInstance()->SetLocLanguage(Language::Portuguese);  // the longest texts
  Open("33_1");
  ASSERT_TRUE(Until("TeachBubble"));
  Settle();
  Screenshot(fmt::format("{}-first-bubble", GetParam().name));
  const Rect bubble = Find("OtherImage.bundle/OtherImg/Champion_Teach_dlg.png")->GetWorldBox();
  int slots = 0;
  for (const auto& seen : VisibleNodes()) {
    if (!seen.node->ShownPicture().ends_with("Cp_Star_Gray.png")) continue;
    ++slots;
    EXPECT_FALSE(bubble.Intersects(seen.box)) << "slot " << slots;
  }
  // Without this count the test would pass even if no slot had been found. It also fixes that all
  // three are still empty.
  EXPECT_EQ(slots, 3);
}

// The lightning clock is read at a glance: whole on the screen, and no button of the desk lies over its figures.
TEST_P(ChampionLooks, TheLightningClockStandsClearOfTheButtons) {
  Start("35_5");
  Settle();
  Screenshot(fmt::format("{}-lightning-clock", GetParam().name));
  const Rect clock = Find("Clock")->GetWorldBox();
  const Rect screen(Vec2(), DesignSize());
  // Holds only if no part of the clock is cut off by the edge of the screen.
  EXPECT_EQ(screen.Intersection(clock), clock);
  for (const char* button : {"DeskCue", "ModeHelp", "DeskBack"}) {
    const Rect box = Find(button)->GetWorldBox();
    EXPECT_TRUE(box.Intersection(clock).IsEmpty()) << button << " " << box << " over the clock " << clock;
  }
}

// The cue key and the help button stand on either side of a boss stage's rounds, clear of them.
TEST_P(ChampionLooks, TheRoundsStandClearOfTheButtons) {
  Start("31_6");
  Settle();
  Screenshot(fmt::format("{}-rounds", GetParam().name));
  int rounds = 0;
  for (const auto& seen : VisibleNodes()) {
    const std::string_view picture = seen.node->ShownPicture();
    if (picture != "Desk_VS_CpScore.png" && picture != "Desk_VS_Score_Point.png") continue;
    ++rounds;
    for (const char* button : {"DeskCue", "ModeHelp"}) {
      const Rect box = Find(button)->GetWorldBox();
      EXPECT_TRUE(box.Intersection(seen.box).IsEmpty())
          << button << " " << box << " over " << picture << " " << seen.box;
    }
  }
  // Guards the loop above: with no rounds found, it would have compared nothing.
  EXPECT_EQ(rounds, 2);
}

// The empty first argument leaves the test names without a prefix, and the device's printed form
// becomes their ending.
INSTANTIATE_TEST_SUITE_P(, ChampionLooks, testing::ValuesIn(kDeskDevices), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
