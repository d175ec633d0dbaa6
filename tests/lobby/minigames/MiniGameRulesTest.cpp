// The decisions of the slot machine and the claw game, apart from their windows.
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "lobby/minigames/ClawRules.h"
#include "lobby/minigames/SlotRules.h"

namespace {

using testing::Each;
using testing::ElementsAre;

// The lambda holds its engine by shared pointer, so copies of the generator go on with one common
// sequence instead of each repeating it. An mt19937 draw has 32 bits; the shift leaves 31, from 0
// to 2147483647, which is never negative even where long has 32 bits.
slots::Random Seeded(unsigned seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine] { return static_cast<long>((*engine)() >> 1); };
}

// Counts symbol 6, the one whose triple pays 100 and which also makes the small wins of 2 and 5.
int Specials(const slots::StopPattern& pattern) { return static_cast<int>(std::ranges::count(pattern, 6)); }

TEST(SlotPatterns, ShowTheirMultiplier) {
  const struct {
    int multiplier;
    slots::StopPattern triple;
  } triples[] = {{3, {0, 0, 0}},  {4, {1, 1, 1}},  {6, {2, 2, 2}},  {10, {3, 3, 3}},
                 {15, {4, 4, 4}}, {50, {5, 5, 5}}, {100, {6, 6, 6}}};
  const auto random = Seeded(1);
  for (const auto& c : triples) EXPECT_EQ(slots::PatternFor(c.multiplier, random), c.triple) << c.multiplier;
  // The multipliers 2 and 5 have no triple: one 6 stands for 2 and two for 5, wherever they fall.
  // The rest of the pattern is drawn, hence many draws and a check of the count alone.
  for (int draw = 0; draw < 200; ++draw) {
    const auto two = slots::PatternFor(2, random);
    const auto five = slots::PatternFor(5, random);
    EXPECT_EQ(Specials(two), 1) << draw;
    EXPECT_EQ(Specials(five), 2) << draw;
    EXPECT_TRUE(slots::LooksLikeAWin(two) && slots::LooksLikeAWin(five));
  }
}

// A loss, and a multiplier that no pattern shows, never look like a win; half the losses are near misses.
TEST(SlotPatterns, ALossNeverShowsThreeEqualSymbols) {
  const auto random = Seeded(2);
  // 0 is a plain loss; 1, 7 and 20 are payouts without a pattern of their own.
  for (const int multiplier : {0, 1, 7, 20}) {
    int nearMisses = 0;
    for (int draw = 0; draw < 2000; ++draw) {
      const auto pattern = slots::PatternFor(multiplier, random);
      ASSERT_FALSE(slots::LooksLikeAWin(pattern)) << multiplier;
      // Symbol 6 is barred altogether, as a single one would already read as a win of 2.
      EXPECT_THAT(pattern, Each(testing::AllOf(testing::Ge(0), testing::Le(5))));
      nearMisses += pattern[0] == pattern[1] ? 1 : 0;
    }
    // Left and middle match by chance one time in six; the near miss adds half of the losses.
    const double expected = multiplier == 0 ? 2000 * (0.5 + 0.5 / 6) : 2000.0 / 6;
    // For a loss 2000 * (0.5 + 0.0833) is about 1167, for the others 2000 / 6 about 333. The
    // margin of 120 is over five standard deviations, so only a changed rule should leave it.
    EXPECT_NEAR(nearMisses, expected, 120) << multiplier;
  }
}

TEST(SlotResults, TheMultiplierIsTheWholeShareOfTheStake) {
  const struct {
    int code;
    std::int64_t coins, stake;
    int multiplier;
  } cases[] = {{0, 3000, 1000, 3}, {0, 2500, 1000, 2}, {0, 999, 1000, 0},
               {0, 0, 1000, 0},    {5, 3000, 1000, 0}, {0, 10'000'000, 100'000, 100}};
  // The division drops the remainder: 2500 / 1000 gives 2 and 999 / 1000 gives 0. A code other
  // than 0 voids the coins, so 3000 with code 5 gives 0 and not 3.
  for (const auto& c : cases) EXPECT_EQ(slots::MultiplierOf(c.code, c.coins, c.stake), c.multiplier) << c.coins;
}

TEST(SlotResults, TheRewardCountsInAboutFortySteps) {
  // A target of 3000 climbs by 75 and one of 100000 by 2500, forty steps each. A fortieth of 7 is
  // less than one coin, so the count goes up by single coins and takes seven steps.
  for (const auto& [target, steps] : {std::pair<std::int64_t, int>{3000, 40}, {2000, 40}, {100'000, 40}, {7, 7}}) {
    std::int64_t shown = 0;
    int taken = 0;
    while (shown < target) {
      shown = slots::NextCount(shown, target);
      ++taken;
    }
    EXPECT_EQ(shown, target);
    EXPECT_EQ(taken, steps) << target;
  }
}

// Pulls takes the time in seconds and the acceleration on two axes. Each axis is judged alone and
// by its size: 1.7 on both is too little, while -1.8 on one is enough.
TEST(SlotShake, PullsOnlyAfterASecondOfRest) {
  slots::ShakeGate gate;
  EXPECT_FALSE(gate.Pulls(0, 3, 0));          // The first reading only starts the clock.
  EXPECT_FALSE(gate.Pulls(0.9, 3, 0));        // Not yet armed.
  EXPECT_FALSE(gate.Pulls(1.2, 1.7f, 1.7f));  // Armed, but too gentle.
  EXPECT_TRUE(gate.Pulls(1.3, 0, -1.8f));
  EXPECT_FALSE(gate.Pulls(1.9, 3, 3));  // Less than a second after the last pull.
  EXPECT_FALSE(gate.Pulls(2.31, 0, 0));
  EXPECT_TRUE(gate.Pulls(2.4, 2, 0));
}

TEST(ClawPurse, OpensWithWhatThePlayerHas) {
  // Open takes the coins, the multiplier and the base stake. The reference stays at 3 * 1000 even
  // when the player can pay only 2500 of it.
  const auto rich = claw::Purse::Open(50000, 3, 1000);
  EXPECT_EQ(std::tie(rich.coins, rich.stake, rich.reference), std::tuple(47000, 3000, 3000));
  auto poor = claw::Purse::Open(2500, 3, 1000);
  EXPECT_EQ(std::tie(poor.coins, poor.stake, poor.reference), std::tuple(0, 2500, 3000));
  poor.coins = 5000;  // Raising up to the reference counts no raise.
  poor.Raise();
  // The step of 1000 leads from 2500 to 3500, beyond the reference of 3000, and still counts as no
  // raise.
  EXPECT_EQ(std::tie(poor.coins, poor.stake, poor.raises), std::tuple(4000, 3500, 0));
  poor.coins = 700;  // Fewer coins than a step go in whole, and count.
  poor.Raise();
  EXPECT_EQ(std::tie(poor.coins, poor.stake, poor.raises), std::tuple(0, 4200, 1));
}

TEST(ClawPurse, TenRaisesAtMostAndACutGivesOneBack) {
  auto purse = claw::Purse::Open(50000, 2, 1000);
  purse.Cut();
  EXPECT_EQ(std::tie(purse.coins, purse.stake, purse.raises), std::tuple(49000, 1000, 0));
  purse.Raise();  // Back to the reference: no raise.
  EXPECT_EQ(purse.raises, 0);
  // Ten of the twelve raises are taken, 2000 + 10 * 1000; the last two change neither stake nor
  // count.
  for (int raise = 0; raise < 12; ++raise) purse.Raise();
  EXPECT_EQ(std::tie(purse.stake, purse.raises), std::tuple(12000, 10));
  EXPECT_FALSE(purse.CanRaise());
  purse.Cut();
  EXPECT_EQ(std::tie(purse.stake, purse.raises), std::tuple(11000, 9));
  EXPECT_TRUE(purse.CanRaise());
  // Eleven cuts bring 11000 down to zero and the other nine do nothing, so the coins end at the
  // 50000 of the start and the stake never turns negative.
  for (int cut = 0; cut < 20; ++cut) purse.Cut();
  EXPECT_EQ(std::tie(purse.coins, purse.stake), std::tuple(50000, 0));
  EXPECT_FALSE(purse.CanCut());
}

TEST(ClawPurse, APayoutBecomesTheNextStake) {
  auto purse = claw::Purse::Open(50000, 20, 1000);
  // Reveal settles the guess and Restore makes its payout the new stake. A win doubles 20000 to
  // 40000 and leaves the 30000 coins alone; a loss leaves a stake of 0.
  purse.Reveal(true);
  purse.Restore();
  EXPECT_EQ(std::tie(purse.coins, purse.stake), std::tuple(30000, 40000));
  purse.Reveal(false);
  purse.Restore();
  EXPECT_EQ(purse.stake, 0);
  auto abandoned = claw::Purse::Open(50000, 3, 1000);
  abandoned.Raise();
  // Without a guess KeepStake takes the place of Reveal, and the raised stake of 3000 + 1000
  // survives Restore.
  abandoned.KeepStake();
  abandoned.Restore();
  EXPECT_EQ(abandoned.stake, 4000);
}

// The server hears of the stake in 32 bits: a purse never stakes more, and keeps the rest among the coins.
TEST(ClawPurse, NeverStakesMoreThanTheServerCanBeTold) {
  constexpr std::int64_t kMost = INT32_MAX, kRich = 5'000'000'000;
  auto purse = claw::Purse::Open(kRich, 3, 1'000'000'000);
  // Three times the base would be 3000000000, above the limit of 2147483647, so the stake stops
  // there and the difference is never taken from the coins.
  EXPECT_EQ(std::tie(purse.coins, purse.stake), std::tuple(kRich - kMost, kMost));
  purse.Raise();
  EXPECT_EQ(std::tie(purse.coins, purse.stake), std::tuple(kRich - kMost, kMost));
  EXPECT_FALSE(purse.CanRaise());

  purse = claw::Purse::Open(kRich, 1, 1'500'000'000);
  purse.Raise();
  // A full step would lead to 3000000000; only the part up to the limit moves from the coins to
  // the stake.
  EXPECT_EQ(std::tie(purse.coins, purse.stake), std::tuple(kRich - kMost, kMost));
  purse.Reveal(true);
  purse.Restore();
  // The win pays 2 * kMost. One kMost is staked again and the other joins the coins, which brings
  // them back to exactly kRich.
  EXPECT_EQ(std::tie(purse.coins, purse.stake), std::tuple(kRich, kMost));
}

TEST(ClawCounting, UpByAHundredthDownByAFortieth) {
  const struct {
    std::int64_t stake, reference, step;
    int steps;
  } cases[] = {{20000, 40000, 400, 50}, {20000, 0, 500, 40}, {30, 60, 1, 30}, {30, 0, 1, 30}};
  // Upwards the step is a hundredth of the goal, 40000 / 100 = 400; downwards a fortieth of the
  // stake, 20000 / 40 = 500. Small amounts move by one. The loop ends only when the count lands
  // exactly on the reference.
  for (const auto& c : cases) {
    std::int64_t shown = c.stake;
    int steps = 0;
    while (shown != c.reference) {
      const std::int64_t next = claw::NextCount(shown, c.reference, c.stake);
      EXPECT_EQ(std::abs(next - shown), c.step);
      shown = next;
      ++steps;
    }
    EXPECT_EQ(steps, c.steps) << c.stake << " " << c.reference;
  }
}

TEST(ClawBalls, SolidsStripesAndAPileWithoutTheEight) {
  const auto random = Seeded(3);
  std::set<int> solids, stripes;
  std::map<int, int> pile;
  for (int draw = 0; draw < 3200; ++draw) {
    solids.insert(claw::BallFor(claw::kSolid, random));
    stripes.insert(claw::BallFor(claw::kStriped, random));
    // The pile holds 14 numbers, of which 1 and 9 weigh double. That makes 16 shares, so 3200
    // draws give 200 for each share.
    ++pile[claw::BallFor(claw::kNoGuess, random)];
  }
  EXPECT_THAT(solids, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(stripes, ElementsAre(9, 10, 11, 12, 13, 14, 15));
  EXPECT_FALSE(pile.contains(0) || pile.contains(8));
  EXPECT_NEAR(pile[1], 400, 80);  // Twice the 200 of each other number.
  EXPECT_NEAR(pile[9], 400, 80);
  EXPECT_NEAR(pile[5], 200, 60);
  std::map<int, int> checks;
  for (int draw = 0; draw < 1000; ++draw) ++checks[claw::MinimumChecks(random)];
  // The map is sorted and matched as a whole, so this also proves that no number of checks but 2,
  // 3 and 4 is drawn.
  EXPECT_THAT(checks, ElementsAre(testing::Pair(2, testing::Gt(520)), testing::Pair(3, testing::Gt(150)),
                                  testing::Pair(4, testing::Gt(150))));
}

}  // namespace
