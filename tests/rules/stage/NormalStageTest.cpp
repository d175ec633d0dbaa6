/*
 * Plays whole games of the normal mode, player against robot, on a stage written to a folder and
 * loaded from there. One logic is driven by shots, cue ball placements and items, and its turns,
 * scores and stars are compared with the rules. The record of a won stage then goes back through
 * the folder's Check, which replays it and returns the star count less one if it agrees.
 */
#include <gtest/gtest.h>

#include "tests/support/stage/StageRig.h"

namespace HERO_ZONE {
namespace {

using enum HeroRunResult;

class NormalStage : public testing::Test {
 protected:
  // The argument is pasted into the method tag, so it must be a list of attributes and may be
  // empty.
  void Start(const std::string& method) {
    folder_.WriteStage("Normal", "<method " + method + R"(/><AI RobotIQ="1000" SmartRate="1000"/>
        <score><lucky_chance luckyball="0.5" luckyhole="0.5"/></score><calc star2="50" star3="100000"/>)");
    const HeroCheckProperty bonus{.combo = 4, .number = 6};
    logic_.SetHeroProperty(&bonus);
    ASSERT_TRUE(folder_.Load(logic_) && logic_.NewGame(5));
    // This seeds the process-wide drand48 sequence, so random draws made from it are the same in
    // each run of a test.
    srand48(1);
  }

  // The other seat fouls at every turn.
  HeroRunResult PlayRound(int winner) {
    // A round or stage that ends gives some result other than Continue, and that result tells the
    // caller which of the two it was.
    HeroRunResult result = Continue;
    while (result == Continue) {
      const int turn = logic_.Status().turn;
      result = turn == winner ? expert_.Shoot(logic_) : test::Tap(logic_, turn);
    }
    return result;
  }

  bool Use(HeroItemType item) { return logic_.Step(HeroCheckNode::Item(kPlayerSeat, item)); }

  test::StageFolder folder_;
  CHeroNormalLogic logic_;
  test::Expert expert_;
};

TEST_F(NormalStage, WinLossWinTakesThreeRoundsAndReplays) {
  Start(R"(total_round="3" win_round="2")");
  ASSERT_EQ(PlayRound(kPlayerSeat), NextRound);
  const std::int64_t first = logic_.GetCurrentScore();
  ASSERT_TRUE(logic_.NewRound());
  EXPECT_FALSE(logic_.IsUserTurn()) << "the break alternates";
  ASSERT_EQ(PlayRound(kRobotSeat), NextRound);
  // A lost round adds nothing to the stage score, although its own score may be negative.
  EXPECT_EQ(logic_.StageScore(), first);
  EXPECT_EQ(logic_.GetStar(), 0);
  ASSERT_TRUE(logic_.NewRound());
  ASSERT_EQ(PlayRound(kPlayerSeat), StageOver);
  EXPECT_EQ(logic_.StageScore(), first + logic_.GetCurrentScore());
  // The sum lies between the limits of 50 and 100000, hence two stars and a Check result of 1.
  EXPECT_EQ(logic_.GetStar(), 2);

  EXPECT_EQ(folder_.Check(logic_.SaveRecordToMemory()), 1);
  // One flipped bit in the last node's check number must be enough to make the replay disagree
  // with the table.
  logic_.Record().nodes.back()->checkNumber ^= 1;
  EXPECT_EQ(folder_.Check(logic_.SaveRecordToMemory()), kHeroCheckTableDiffers);
}

TEST_F(NormalStage, LostRoundsBecomeOneNodeAndEndTheStageEarly) {
  Start(R"(total_round="3" win_round="2")");
  ASSERT_EQ(PlayRound(kRobotSeat), NextRound);
  EXPECT_LT(logic_.GetCurrentScore(), 0);
  ASSERT_TRUE(logic_.NewRound());
  // With two wins needed out of three, the robot's second win settles the stage and the third
  // round is not played.
  ASSERT_EQ(PlayRound(kRobotSeat), StageOver);
  // Both lost rounds share a node that counts them. A lost stage gives no record to save.
  ASSERT_EQ(logic_.Record().nodes.size(), 1U);
  EXPECT_EQ(logic_.Record().nodes[0]->count, 2U);
  EXPECT_TRUE(logic_.SaveRecordToMemory().empty());
  EXPECT_FALSE(logic_.NewRound());
}

TEST_F(NormalStage, AShotScoresItsBallsItsComboAndItsRun) {
  folder_.WriteStage("normal", R"(<calc star2="1" star3="2"/>)");
  const HeroCheckProperty bonus{.combo = 4, .number = 6};
  logic_.SetHeroProperty(&bonus);
  ASSERT_TRUE(folder_.Load(logic_) && logic_.NewGame(1));
  EXPECT_FALSE(logic_.Step(HeroCheckNode::Cue(kRobotSeat, {-20, 0})));
  EXPECT_FALSE(logic_.Step(HeroCheckNode::Cue(kPlayerSeat, {0, 0}))) << "beyond the head string";
  ASSERT_TRUE(logic_.Step(HeroCheckNode::Cue(kPlayerSeat, {-20, 0})));
  // The scores are running totals of one turn: 10, then 24, then 46. The shots thus add 10, 14 and
  // 22; the second is the ball's 10 plus the combo bonus of 4.
  for (const auto& [ball, score] : {std::pair{5, 10}, {1, 10 + 14}, {2, 24 + 10 + 6 + 6}}) {
    logic_.Table()->SetBallPos(kCueBall, 0, 11);
    logic_.Table()->SetBallPos(ball, 0, 14.5F);
    ASSERT_EQ(test::Shoot(logic_, {0, 15}, 0.04F), Continue);
    EXPECT_EQ(logic_.GetCurrentScore(), score) << ball;
  }
  EXPECT_TRUE(logic_.IsTargetBall(3));
  EXPECT_FALSE(logic_.IsTargetBall(8) || logic_.IsTargetBall(9));
}

TEST_F(NormalStage, TheRobotCallsTheBlackAndBeatsAnIdlePlayer) {
  Start(R"(specify="1")");
  bool called = false;
  while (logic_.IsInGame()) {
    if (logic_.Status().calledPocket == HeroRoundState::kCallNeeded) {
      called = true;
      // While a call is due, a strike must be refused; PlayRobotShot below still gets its shot
      // through, so it has to make the call.
      EXPECT_FALSE(test::Strike(logic_, {0, 0}, 1, kRobotSeat));
    }
    ASSERT_NE(logic_.IsUserTurn() ? test::Tap(logic_) : test::PlayRobotShot(logic_), Idle);
  }
  EXPECT_TRUE(called);
  // After the end of a round, turn names the winner.
  EXPECT_EQ(logic_.Status().turn, kRobotSeat);
}

TEST_F(NormalStage, EachItemWorksOnceAndReplays) {
  Start("");
  EXPECT_FALSE(Use(HeroItemType::BlindRobot)) << "not the robot's turn";
  ASSERT_TRUE(test::Strike(logic_, {0, 0}, 0));
  // The item is used while the shot runs. It absorbs the foul of touching nothing, so the turn
  // stays with the player.
  EXPECT_TRUE(Use(HeroItemType::ExtraShot));
  EXPECT_FALSE(Use(HeroItemType::ExtraShot));
  test::RunShot(logic_);
  EXPECT_TRUE(logic_.IsUserTurn());
  while (logic_.Status().IsTableOpen()) {
    ASSERT_EQ(logic_.IsUserTurn() ? test::Tap(logic_) : test::PlayRobotShot(logic_), Continue);
  }

  const int before = rules::CountOnTable(*logic_.Table(), 1, 15);
  EXPECT_TRUE(Use(HeroItemType::BallBack));
  EXPECT_EQ(rules::CountOnTable(*logic_.Table(), 1, 15), before + 1);
  EXPECT_TRUE(Use(HeroItemType::RobotHelps));
  EXPECT_FALSE(Use(HeroItemType::BlindRobot)) << "one modifier at a time";
  ASSERT_EQ(test::PlayRobotShot(logic_), Continue);
  // The robot plays in the player's place here, so it must aim at the player's group and not at
  // its own.
  EXPECT_TRUE(logic_.Status().IsGroupBall(kPlayerSeat, logic_.Table()->GetPoolInfo()->firstContact));
  test::Tap(logic_);
  EXPECT_TRUE(Use(HeroItemType::BlindRobot));
  ASSERT_EQ(test::PlayRobotShot(logic_), Continue);

  ASSERT_EQ(PlayRound(kPlayerSeat), StageOver);
  ASSERT_GT(logic_.GetStar(), 0);
  EXPECT_EQ(folder_.Check(logic_.SaveRecordToMemory()), logic_.GetStar() - 1);
}

}  // namespace
}  // namespace HERO_ZONE
