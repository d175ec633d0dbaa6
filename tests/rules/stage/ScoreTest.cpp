/*
 * Checks how a stage's score settings are loaded and turned into points, how a lucky ball and
 * pocket are drawn, how number runs are counted and how the fixed-point type rounds. The Score
 * fixture writes a small stage to a folder and loads it into one logic object, and NewGame has to
 * follow before scores or draws are asked for. The last two tests need no stage and work on plain
 * values.
 */
#include <gtest/gtest.h>

#include "rules/stage/rack/CHeroNewEndlessLogic.h"
#include "rules/stage/score/Int64Float.h"
#include "tests/support/stage/StageRig.h"

namespace HERO_ZONE {
namespace {

class Score : public testing::Test {
 protected:
  bool Load(const std::string& children) {
    folder_.WriteStage("n14-1", R"(<method life="3" pass_score="900"/>)" + children);
    return folder_.Load(logic_);
  }

  test::StageFolder folder_;
  CHeroNewEndlessLogic logic_;
};

TEST_F(Score, ThresholdsMustBeThereAndRise) {
  // Equal thresholds fail, as with 2 and 2, and so does a missing star2 or star3. A star3 of -1
  // loads although it lies below star2.
  const std::pair<const char*, bool> cases[] = {
      {R"(<calc star2="1" star3="2"/>)", true},  {R"(<calc star2="2" star3="2"/>)", false},
      {R"(<calc star3="2"/>)", false},           {R"(<calc star2="1" star3="2" star4="2"/>)", false},
      {R"(<calc star2="1" star3="-1"/>)", true}, {"", false}};
  for (const auto& [calc, loads] : cases) {
    EXPECT_EQ(Load(calc), loads) << calc;
    // One logic object goes through the whole list, so a failed load must also undo the good stage
    // loaded before it.
    EXPECT_EQ(logic_.NewGame(1), loads) << calc;
  }
}

TEST_F(Score, AddsTheBonusesThatThePlayerHadWhenTheGameBegan) {
  // The base "x" is no number, and the score falls back to 10, as the last expectation shows.
  ASSERT_TRUE(Load(R"(<calc star2="1" star3="2"/><score base="x" luckyball="50" luckyhole="70"/>)"));
  const HeroCheckProperty bonus{1, 5, 6, 40, 2, 3, 4};
  const HeroCheckProperty none;
  logic_.SetHeroProperty(&bonus);
  logic_.NewGame(1);
  // Clearing the bonuses after NewGame must not touch the running game: the base stays 10 + 1 = 11
  // until the next NewGame.
  logic_.SetHeroProperty(&none);
  EXPECT_EQ(logic_.GetBaseScore(), 11U);
  EXPECT_EQ(logic_.GetComboScore(1), 0U);
  EXPECT_EQ(logic_.GetComboScore(12), 22U);
  EXPECT_EQ(logic_.GetNumberScore(3), 9U);
  EXPECT_EQ(logic_.GetMultiScore(3), 80U);
  // The stage's 50 and 70 and the bonuses 2 and 3 are summed before doubling, which gives 250.
  EXPECT_EQ(logic_.GetLuckyDoubleScore(), 2 * (120U + 2 + 3));
  EXPECT_EQ(logic_.GetClearanceScore(), 1004U);
  logic_.NewGame(1);
  EXPECT_EQ(logic_.GetBaseScore(), 10U);
}

TEST_F(Score, OnlyAPocketWithAMakeableBallIsLucky) {
  ASSERT_TRUE(Load(R"(<calc star2="1" star3="2"/><score><lucky_chance luckyball="1.7" luckyhole="1"/></score>)"));
  logic_.NewGame(1);
  CPoolBase& table = *logic_.Table();
  for (int ball = 1; ball < kPoolBallCount; ++ball) table.SetBallStatus(ball, ball != 9);
  table.SetBallPos(kCueBall, 5, 12);
  table.SetBallPos(9, -10, 12);  // the far corner takes a cut of 53 degrees, and the middle pockets lie behind
  std::set<int> pockets;
  std::int32_t seed = 1;
  // The seed moves on from draw to draw, so 40 draws are enough to meet both possible pockets, and
  // no third one may turn up.
  for (int draw = 0; draw < 40; ++draw) {
    const HeroLuck luck = logic_.GenerateLuckyEvent(&table, false, kPoolType3BallRadius, kLuckyStripes, &seed);
    EXPECT_EQ(luck.ball, 9);
    pockets.insert(luck.pocket);
  }
  EXPECT_EQ(pockets, (std::set{4, 5}));

  seed = 1;
  // Ball 9 is a stripe, so asking for solids leaves nothing to choose and gives the default
  // result.
  EXPECT_EQ(logic_.GenerateLuckyEvent(&table, true, kPoolType3BallRadius, kLuckySolids, &seed), HeroLuck{});
  EXPECT_EQ(seed, 1) << "no candidate, no draw";
  // The fourth number from seed 1 is 26500.
  EXPECT_EQ(logic_.GenerateLuckyEvent(&table, true, kPoolType3BallRadius, kLuckyAll, &seed).pocket, 26500 % 6);
}

TEST(NumberRun, GoesOnAcrossShots) {
  const struct {
    // A length is recorded for a ball that extends a run: after 2, the balls 3, 4, 5 give 2, 3, 4.
    // A gap starts afresh, 15 does not lead on to 1, and the cue ball 0 breaks the run.
    HeroBallList before, shot;
    std::vector<std::uint32_t> lengths;
  } cases[] = {{{2}, {3, 4, 5}, {2, 3, 4}},
               {{}, {14, 15, 1}, {2, 3}},
               {{1, 2}, {3, 7, 8, 9}, {3, 2, 3}},
               {{2}, {0, 3}, {}},
               {{0}, {1}, {}},
               {{}, {5, 4}, {}}};
  for (const auto& c : cases) {
    HeroNumberRun run;
    HeroShotRecord earlier;
    HeroShotRecord record;
    run.Follow(c.before, earlier);
    run.Follow(c.shot, record);
    EXPECT_EQ(record.RunLengths(), c.lengths) << testing::PrintToString(c.shot);
  }
}

// Raw values count steps of 1/65536. The inputs -1.5 and 0.75 steps become -2 and 0, and one too
// large gives INT64_MIN. Products and quotients drop the fraction towards zero: -3 * 0.5 gives -1.
// The root of 2 is about 92681.9 steps and comes out as 92682.
TEST(Int64Float, RoundsInputAndTruncatesResults) {
  EXPECT_EQ(Int64Float(-1.5F / 65536).Raw(), -2);
  EXPECT_EQ(Int64Float(0.75F / 65536).Raw(), 0);
  EXPECT_EQ(Int64Float(1e30F).Raw(), INT64_MIN);
  EXPECT_EQ((Int64Float::FromRaw(-3) * Int64Float(0.5F)).Raw(), -1);
  EXPECT_EQ((Int64Float(-2) / Int64Float(3)).Raw(), -43690);
  EXPECT_EQ(Int64Float(2).Sqrt().Raw(), 92682);
}

}  // namespace
}  // namespace HERO_ZONE
