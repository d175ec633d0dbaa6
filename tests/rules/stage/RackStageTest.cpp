/*
 * Tests the modes that are played from a full rack, with a clock or with lives, and the checker of
 * their records. A shared fixture writes the stage under the name of the logic's own mode, starts
 * it with a fixed seed and lets the expert play to the end. The checker tests then take such a
 * finished game, forge one detail of its record at a time and compare the code that names the
 * fault.
 */
#include <gtest/gtest.h>

#include "engine/io/FileIo.h"
#include "framework/codec/QuickLz.h"
#include "rules/stage/rack/CHeroEndlessLogic.h"
#include "rules/stage/rack/CHeroLightningLogic.h"
#include "rules/stage/rack/CHeroNewEndlessLogic.h"
#include "tests/support/stage/StageRig.h"

namespace HERO_ZONE {
namespace {

using enum HeroRunResult;

// The tests are written against the concrete logic, because the status differs between the modes.
template <class Logic>
class RackStage : public testing::Test {
 protected:
  void Start(const std::string& method, const std::string& calc = R"(star2="2" star3="4")") {
    folder_.WriteStage(
        kHeroModeNames[static_cast<std::size_t>(logic_.GetLogicType())],
        "<method " + method + "/><calc " + calc +
            R"(/><score luckyball="1" luckyhole="1"><lucky_chance luckyball=".5" luckyhole=".5"/></score>)");
    ASSERT_TRUE(folder_.Load(logic_) && logic_.NewGame(3));
  }

  bool Use(HeroItemType item, std::uint16_t parameter = 0) {
    return logic_.Step(HeroCheckNode::Item(kPlayerSeat, item, parameter));
  }

  int BallsOnTable() { return rules::CountOnTable(*logic_.Table(), 1, 15); }

  // This must be the last step of a test, since it spoils the check number in the logic's own
  // record.
  void ExpectWonAndReplayable() {
    ASSERT_GT(logic_.GetStar(), 0);
    EXPECT_EQ(folder_.Check(logic_.SaveRecordToMemory()), logic_.GetStar() - 1);
    logic_.Record().nodes.back()->checkNumber ^= 1;
    EXPECT_EQ(folder_.Check(logic_.SaveRecordToMemory()), kHeroCheckTableDiffers);
  }

  test::StageFolder folder_;
  Logic logic_;
  test::Expert expert_;
};

using Lightning = RackStage<CHeroLightningLogic>;
using Endless = RackStage<CHeroNewEndlessLogic>;
using OldEndless = RackStage<CHeroEndlessLogic>;

TEST_F(Lightning, TheClockStartsWithTheBreakAndRunsOut) {
  Start(R"(total_time="60" foul_time="5" pass_score="100")");
  EXPECT_EQ(logic_.UnMovingTickPass(1), HeroClockResult::NotRunning);
  EXPECT_TRUE(Use(HeroItemType::ExtraTime));
  EXPECT_FALSE(Use(HeroItemType::ExtraTime));
  test::Tap(logic_);
  // Times are given in seconds and counted in ticks, 60 to a second: 60 seconds less the foul's 5
  // are 3600 - 300 ticks.
  EXPECT_EQ(logic_.Status().ticksLeft, 3600U - 300) << "the bonus pays for the shot, but not for the foul";
  // The rest of the bonus is used up first. Then 3299 of the 3300 ticks pass, so a single tick is
  // left for the next call to take.
  EXPECT_EQ(logic_.UnMovingTickPass(logic_.Status().bonusTicks + 3299), HeroClockResult::TimeLeft);
  EXPECT_EQ(logic_.UnMovingTickPass(1), HeroClockResult::TimeUp);
  EXPECT_FALSE(logic_.IsInGame());
  EXPECT_EQ(logic_.GetStar(), 0);
}

TEST_F(Lightning, AScratchOnTheBreakStartsOverAndLeavesNoTraceInTheRecord) {
  Start(R"(total_time="600" pass_score="30")");
  const auto rack = rules::PackBalls(*logic_.Table());
  // Aimed at a corner pocket, so that the cue ball drops on the break.
  ASSERT_TRUE(test::Strike(logic_, {-30.7F, 15.3F}, 0.2F));
  for (int frame = 0; frame < 5; ++frame) logic_.RunNext();
  ASSERT_TRUE(Use(HeroItemType::ExtraTime));
  ASSERT_EQ(test::RunShot(logic_), Continue);
  EXPECT_EQ(logic_.Status().lastResult, HeroShotResult::Rerack);
  EXPECT_EQ(rules::PackBalls(*logic_.Table()), rack);
  // The whole 600 seconds are back, and so is the full bonus: an item used during the cancelled
  // break is not lost with it.
  EXPECT_EQ(std::pair(logic_.Status().ticksLeft, logic_.Status().bonusTicks), std::pair(36000U, 600U));
  EXPECT_EQ(logic_.Record().nodes.size(), 2U);
  expert_.Finish(logic_);
  ExpectWonAndReplayable();
}

TEST_F(Lightning, PotsBuyTimeAndBallsComeBackWhereTheyWereAnnounced) {
  Start(R"(total_time="900" goal_time="30" pass_score="200")", R"(star2="2" star3="99999")");
  int returned = 0;
  for (int shot = 0; logic_.IsInGame(); ++shot) {
    // Must be a copy, since it is compared with the status after the shot.
    const CHeroLightningStatus before = logic_.Status();
    ASSERT_TRUE(expert_.Strike(logic_));
    // Starts at 1 to count the last call too, the one that no longer returns Moving and ends the
    // loop.
    std::uint32_t frames = 1;
    for (; logic_.RunNext() == Moving; ++frames) {
      // From this shot on a bonus may pay for frames, which is why the exact sum below is limited
      // to the first four shots.
      if (shot == 4 && frames == 50) Use(HeroItemType::ExtraTime);
    }
    if (!logic_.IsInGame()) break;
    const CHeroLightningStatus& now = logic_.Status();
    if (shot < 4 && now.lastResult == HeroShotResult::Potted) {
      // Each pot is worth 30 seconds, or 1800 ticks. Two balls in a shot of 400 frames would leave
      // 3200 ticks more than before.
      EXPECT_EQ(now.ticksLeft, before.ticksLeft - frames + 1800 * rules::PottedBalls(*logic_.Table()).size());
    }
    EXPECT_EQ(now.ballsLeft, BallsOnTable());
    // A second ball is announced once eight or fewer are left.
    EXPECT_EQ(now.shadows[1].ball != HeroShadowBall::kNone, now.ballsLeft <= 8);
    for (const HeroShadowBall& shadow : before.shadows) {
      // An announced ball that is on the table now has come back during this shot.
      if (!logic_.Table()->IsBallOnPool(shadow.ball)) continue;
      EXPECT_NEAR(logic_.Table()->BallPoint(shadow.ball).x, shadow.position.x, 1e-3);
      ++returned;
    }
    // Lets time pass between shots, so the record has to reproduce waiting as well as play.
    logic_.UnMovingTickPass(77);
  }
  EXPECT_GE(returned, 6);
  EXPECT_EQ(logic_.StageScore(), logic_.Status().ticksLeft / 60);
  ExpectWonAndReplayable();
}

TEST_F(Endless, EveryMissAfterTheBreakCostsALife) {
  Start(R"(life="2" pass_score="100")");
  EXPECT_TRUE(Use(HeroItemType::ExtraChance, 9));
  EXPECT_FALSE(Use(HeroItemType::ExtraChance));
  // The break is free. The item raises two lives to three, so the third tap after it ends the
  // stage, and a further one does nothing.
  for (const HeroRunResult result : {Continue, Continue, Continue, StageOver, Idle})
    EXPECT_EQ(test::Tap(logic_), result);
  EXPECT_EQ(logic_.Status().lastResult, HeroShotResult::Missed) << "touching nothing is no foul here";
  EXPECT_EQ(logic_.GetStar(), 0);
}

TEST_F(Endless, IsRackedAgainUntilThePassScore) {
  Start(R"(life="60" pass_score="200")");
  while (logic_.IsInGame()) {
    ASSERT_NE(expert_.Shoot(logic_), Idle);
    EXPECT_EQ(logic_.Status().ballsLeft, BallsOnTable());
    // A new rack must come before fewer than two balls are left, unless the game is over.
    EXPECT_TRUE(BallsOnTable() >= 2 || !logic_.IsInGame());
  }
  EXPECT_EQ(logic_.StageScore(), logic_.Status().livesLeft);
  ExpectWonAndReplayable();
}

TEST_F(OldEndless, WaitsOnceForAnotherLife) {
  Start(R"(life="1")", R"(star1="10" star2="1000" star3="2000")");
  EXPECT_FALSE(Use(HeroItemType::Continue));
  test::Tap(logic_);
  // The last life is gone, but the result is Continue and not StageOver: the game waits for an
  // answer and accepts no shot until then.
  EXPECT_EQ(test::Tap(logic_), Continue);
  EXPECT_EQ(test::Tap(logic_), Idle);
  // Parameter 1 declines the offer and ends the game; without it, as below, play goes on with the
  // cue ball in hand.
  ASSERT_TRUE(Use(HeroItemType::Continue, 1));
  EXPECT_FALSE(logic_.IsInGame());
  EXPECT_EQ(logic_.GetStar(), 0);

  logic_.NewGame(3);
  expert_.Finish(logic_);
  ASSERT_TRUE(Use(HeroItemType::Continue));
  EXPECT_TRUE(logic_.IsFreeBall(true));
  expert_.Finish(logic_);
  ExpectWonAndReplayable();
}

// Acts as the host of the checker: it names the stage list, accepts the seed that Start uses and
// answers the score question with a verdict set by the test.
class Checker : public Endless, protected CHeroCheckHelper {
 protected:
  void SetUp() override {
    Start(R"(life="9" pass_score="20")", R"(star2="2" star3="50")");
    expert_.Finish(logic_);
    ASSERT_EQ(logic_.GetStar(), 2);
  }

  const char* FindStageFile(const char*) override { return list_.c_str(); }
  bool CheckParameter(const HeroCheckHead* head, const HeroCheckProperty*) override { return head->seed == 3; }
  int SetScore(long long) override { return verdict_; }

  // Forges a copy, so the finished game stays intact and each call starts from a sound record.
  int Check(const std::function<void(HeroPlayRecord&)>& forge) {
    HeroPlayRecord record = logic_.Record();
    forge(record);
    const std::string file = list_ + ".record";
    engine::WriteFileAtomically(file, wire::AsText(record.Pack()));
    return HeroCheckFileRt(table_.get(), file.c_str(), this);
  }

  PoolTablePtr table_{GetPoolBaseObject2()};
  std::string list_ = folder_.ListPath();
  int verdict_ = 0;
};

TEST_F(Checker, NamesWhatIsWrongWithARecord) {
  EXPECT_EQ(Check([](auto& r) { r.head.nameLength = 60000; }), kHeroCheckBadRecord);
  EXPECT_EQ(Check([](auto& r) { r.head.seed = 4; }), kHeroCheckRefusedByHost);
  EXPECT_EQ(Check([](auto& r) { r.name[0] = 't'; }), kHeroCheckNoStage);
  // Without its last node the game does not reach its end, and a repeated one comes after the end.
  // Both are faults of a step.
  EXPECT_EQ(Check([](auto& r) { r.nodes.pop_back(); }), kHeroCheckBadStep);
  EXPECT_EQ(Check([](auto& r) { r.nodes.push_back(r.nodes.back()); }), kHeroCheckBadStep);
  EXPECT_EQ(Check([](auto& r) { r.nodes.erase(r.nodes.begin()); }), kHeroCheckBadStep);
  // The forged score of 50 reaches the limit for three stars, while the game earned two. Verdict
  // -1 gives 2, the stars of the forged score less one; verdict 1 gives 1, those of the game.
  for (const auto& [verdict, result] : {std::pair<int, int>{0, kHeroCheckScoreDiffers}, {-1, 2}, {1, 1}}) {
    verdict_ = verdict;
    EXPECT_EQ(Check([](auto& r) { r.head.score = 50; }), result);
  }
  // The stage is overwritten with an unknown mode here, so checks that need a sound stage have to
  // come before this line.
  folder_.WriteStage("snooker", "");
  EXPECT_EQ(Check([](auto&) {}), kHeroCheckBadStage);
  list_ += ".missing";
  EXPECT_EQ(Check([](auto&) {}), kHeroCheckNoStageFile);
}

TEST_F(Checker, RefusesAShotLengthThatWouldWrap) {
  wire::Bytes plain = *codec::DecompressBlock(logic_.SaveRecordToMemory());
  // The fields before the shot data take 16 bytes. Added to 0xFFFFFFF0 in 32 bits they give 0, so
  // a reader that added first would take the length for a fitting one.
  wire::Append(plain, HeroNodeKind::Hit, wire::Pad<6>, std::uint32_t{0xFFFFFFF0}, wire::Pad<4>);
  EXPECT_EQ(folder_.Check(codec::CompressBlock(plain)), kHeroCheckBadRecord);
}

// Saved records consist of these bytes, so a change in width, order or padding would make existing
// ones unreadable. Numbers go low byte first: the check number 0x01020304 is written as 4, 3, 2,
// 1.
TEST(CheckNode, HasTheBytesOfAPlayRecord) {
  const std::pair<HeroCheckNode, wire::Bytes> cases[] = {
      {HeroCheckNode::Item(0, HeroItemType::Rollback, 2), {0, 0, 0, 0, 7, 0, 2, 0}},
      {HeroCheckNode::Cue(1, {1, -2}), {1, 0, 1, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0}},
      {HeroCheckNode::Hit(1, {1024, 512, {9}}), {2, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 4, 0, 2, 9}},
      {HeroCheckNode::Start(1, 0x01020304), {3, 0, 1, 0, 4, 3, 2, 1}},
      {HeroCheckNode::Lose(2), {4, 0, 0, 0, 2, 0, 0, 0}},
      {HeroCheckNode::Tick(5, true), {5, 0, 0, 0, 5, 0, 0, 0x80}},
      {HeroCheckNode::Specify(1, 3), {6, 0, 1, 0, 3, 0, 0xFF, 0xFF}},
  };
  for (const auto& [node, expected] : cases) {
    wire::Bytes bytes;
    HeroWriteNode(node, bytes);
    EXPECT_EQ(bytes, expected);
  }
}

}  // namespace
}  // namespace HERO_ZONE
