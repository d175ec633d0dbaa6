/*
 * Checks the rules for buying, selling, levelling, composing and settling games by calling Books
 * directly on an account held in memory. Each fixture test starts with 100,000 coins and 1000
 * gems, acts through books_, and compares the account's items and the total spent with sums
 * written out by hand. Time is a fixed number, so rent ends can be compared exactly. The last test
 * leaves this small catalogue aside and checks that the entries of the shipped one fit together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "standin/accounts/Books.h"

namespace standin {
namespace {

constexpr std::int64_t kNow = 1'000'000'000;
constexpr std::int64_t kDay = 86400;
constexpr std::int32_t kChalk = 402;

// A catalogue of its own, so that tuning the game's prices breaks no test.
class BooksTest : public testing::Test {
 protected:
  BooksTest() {
    catalogue_.cues = {{.id = 42,
                        .coins = 1000,
                        .sellValue = 250,
                        .levelCoins = 101,
                        .material = kChalk,
                        .materials = 3,
                        .risesInto = 101},
                       {.id = 60, .gems = 10, .sellValue = 500, .levelCoins = 1000, .material = kChalk, .materials = 3},
                       {.id = 71, .onSale = false, .coins = 500, .levelCoins = 200},
                       {.id = 101, .onSale = false, .coins = 3000}};
    catalogue_.props = {{.id = 251, .gems = 3},
                        {.id = kChalk, .coins = 200, .sellValue = 50},
                        {.id = 1042, .coins = 100},
                        {.id = 1060, .gems = 2},
                        {.id = 701, .fragments = 10, .composesInto = 42},
                        {.id = 702, .gems = 1, .fragments = 5, .composesInto = 60}};
    catalogue_.offers = {{.id = 1, .prop = kChalk, .gems = 4, .dailyStock = 3}};
    catalogue_.prices = {.levelCoins = 250, .levelGems = 5};
    account_.coins = 100'000;
    // Gems are an ordinary item in the bag while coins are a field of the account, so a bag with
    // nothing else in it still has one entry.
    books_.AddProp(kGems, 1000);
  }

  // What was spent in all, as coins and gems.
  std::pair<std::int64_t, int> Spent() const { return {100'000 - account_.coins, 1000 - account_.Item(kGems).count}; }
  MPMSG::UserItemInfo Item(std::int32_t id) const { return account_.Item(id); }

  Catalogue catalogue_;
  Account account_;
  // Must stay below the two members it is built from. The catalogue is filled only afterwards, in
  // the constructor's body, and books_ has to see those entries.
  Books books_{account_, catalogue_, kNow};
};

using Entry = MPMSG::UserItemInfo;
using Cost = std::pair<std::int64_t, int>;

TEST_F(BooksTest, CoinsBuyDurabilityAndGemsBuyTime) {
  books_.Buy(42, 1, Currency::Coins);
  books_.Buy(1042, 1, Currency::Coins);
  books_.Buy(60, 6, Currency::Gems);
  books_.Buy(1060, 3, Currency::Gems);
  books_.Buy(251, 1, Currency::Gems);
  books_.Buy(251, 36, Currency::Gems);
  books_.Buy(kChalk, 4, Currency::Coins);
  EXPECT_EQ(Item(42), (Entry{.count = 1, .durability = 100}));
  EXPECT_EQ(Item(60), (Entry{.count = 1, .rentEnd = kNow + 37 * kDay}));
  // The two purchases of 251 add up to 366 days for 1 + 36 units, so the number bought is not a
  // number of days. A later purchase extends the rent already held.
  EXPECT_EQ(Item(251), (Entry{.count = 1, .rentEnd = kNow + 366 * kDay}));
  EXPECT_EQ(Item(kChalk).count, 4);
  // Coins: 1000 for the cue, 100 for 1042 and 4 * 200 for kChalk. Gems: 6 * 10, 3 * 2, 1 * 3 and
  // 36 * 3.
  EXPECT_EQ(Spent(), Cost(1000 + 100 + 800, 60 + 6 + 3 + 108));
  EXPECT_THAT(account_.collection, testing::ElementsAre(42, 60));
}

TEST_F(BooksTest, ARefusalChangesNothing) {
  books_.AddProp(60, 1);
  books_.AddProp(kChalk, 2);
  const auto bag = account_.BagMessage().items;
  // Each call breaks one rule: an unknown id, an item not on sale, a currency without a price, a
  // term not offered, a count out of range, 1042 without its cue 42, more sold than held, gems for
  // sale, too few fragments, more than the day's stock, a cue not owned, 2 kChalk where 3 are
  // needed, and a cue that rises into nothing.
  const Refusal refusals[] = {books_.Buy(999, 1, Currency::Coins),
                              books_.Buy(71, 1, Currency::Coins),
                              books_.Buy(42, 1, Currency::Gems),
                              books_.Buy(251, 1, Currency::Coins),
                              books_.Buy(60, 2, Currency::Gems),
                              books_.Buy(kChalk, -5, Currency::Coins),
                              books_.Buy(kChalk, 501, Currency::Coins),
                              books_.Buy(1042, 1, Currency::Coins),
                              books_.Sell(kChalk, 3),
                              books_.Sell(kChalk, -1),
                              books_.Sell(kGems, 1),
                              books_.Compose(701),
                              books_.BuyOffer(1, 4),
                              books_.LevelUp(42),
                              books_.LevelUp(60),
                              books_.Rise(60)};
  EXPECT_THAT(refusals, testing::Each(testing::Ne(Refusal::None)));
  EXPECT_EQ(Spent(), Cost(0, 0));
  EXPECT_EQ(account_.BagMessage().items, bag);
}

TEST_F(BooksTest, ACueClimbsFiveLevelsAndThenRises) {
  books_.AddProp(42, 2, 0, 37);
  books_.AddProp(kChalk, 3);
  EXPECT_NE(books_.Rise(42), Refusal::None);
  for (int level = 1; level <= 5; ++level) ASSERT_EQ(books_.LevelUp(42), Refusal::None);
  EXPECT_NE(books_.LevelUp(42), Refusal::None);
  ASSERT_EQ(books_.Rise(42), Refusal::None);
  // Each step costs half of 101 more than the one before, with halves rounded up: 101, 151.5 as
  // 152, 202, 252.5 as 253, 303. The rise itself is the sixth step at 354.
  EXPECT_EQ(Spent(), Cost(101 + 152 + 202 + 253 + 303 + 354, 0));
  EXPECT_EQ(Item(101), (Entry{.count = 1, .durability = 37, .risen = true}));
  // Only one of the two cues rose and took the durability of 37 with it; the other stays behind
  // without levels or durability.
  EXPECT_EQ(Item(42), (Entry{.count = 1}));
  EXPECT_FALSE(account_.bag.contains(kChalk));
}

TEST_F(BooksTest, TheStarterCuesFirstLevelIsFree) {
  books_.AddProp(71, 1);
  books_.LevelUp(71);
  books_.LevelUp(71);
  // The second level costs one and a half times 200, and nothing was taken for the first.
  EXPECT_EQ(Spent(), Cost(300, 0));
}

TEST_F(BooksTest, ASoldCuePaysForItsRentAndMostOfItsLevels) {
  books_.AddProp(60, 1, 2 * kDay + 1);
  books_.AddProp(kChalk, 8);
  books_.LevelUp(60);
  books_.LevelUp(60);
  ASSERT_EQ(books_.Sell(60, 1), Refusal::None);
  // Two days and a second count as 3 days of rent, each worth 10 gems at 10 coins. The levels cost
  // 1000 + 1500, of which 2000 come back, so the account ends 300 coins richer.
  EXPECT_EQ(Spent(), Cost(2500 - (500 + 3 * 10 * 10 + 2000), 0));
  EXPECT_EQ(account_.bag.size(), 1u) << "only the gems are left";
}

TEST_F(BooksTest, FragmentsComposeIntoWhatTheirCurrencyBuys) {
  books_.AddProp(701, 12);
  books_.AddProp(702, 5);
  books_.Compose(701);
  books_.Compose(702);
  // Cue 42 has a price in coins and so comes with durability; cue 60 has one in gems and comes
  // with 30 days.
  EXPECT_EQ(Item(42), (Entry{.count = 1, .durability = 50}));
  EXPECT_EQ(Item(60), (Entry{.count = 1, .rentEnd = kNow + 30 * kDay}));
  EXPECT_EQ(Item(701).count + Item(702).count, 2);
}

TEST_F(BooksTest, AnOffersStockComesBackTheNextDay) {
  EXPECT_EQ(books_.BuyOffer(1, 2), Refusal::None);
  EXPECT_NE(books_.BuyOffer(1, 2), Refusal::None);
  // A second Books on the same account, one day later, can buy the full stock of 3 again.
  EXPECT_EQ(Books(account_, catalogue_, kNow + kDay).BuyOffer(1, 3), Refusal::None);
  EXPECT_EQ(Spent(), Cost(0, 20));
  EXPECT_EQ(Item(kChalk).count, 5);
}

TEST_F(BooksTest, AGameBringsTheRewardOfEveryLevelReached) {
  using Outcome = MPMSG::GameEndUserInfo::Outcome;
  const MPMSG::MsgRLA reward = books_.Settle({.coinChange = 100, .experienceChange = 201, .outcome = Outcome::Won});
  // The 201 experience reaches levels 2 and 3, which pay 250 times their number: 500 + 750. Each
  // also brings 5 gems, hence the -10 below.
  EXPECT_EQ(reward.coins, 250 * (2 + 3));
  EXPECT_EQ(books_.Settle({TableGameKind::Snooker, -40, 10, Outcome::Lost}).coins, 0);
  EXPECT_EQ(Spent(), Cost(-100 - 1250 + 40, -10));
  // Only the win counts for the week: neither the reward of 1250 nor the later loss of 40 changes
  // the 100.
  EXPECT_EQ(account_.CoinsWonIn(WeekOf(kNow)), 100);
  const GameCounters& games = account_.games;
  // The lost snooker game goes to its own counter and not to losses. It ends the series, but the
  // longest one stays at 1.
  EXPECT_THAT((std::array{games.wins, games.losses, games.snookerLosses, games.series, games.longestSeries}),
              testing::ElementsAre(1, 0, 1, 0, 1));
}

TEST(ShippedCatalogue, HangsTogether) {
  const Catalogue catalogue = LoadCatalogue();
  std::set<int> shownGrades;
  for (const Prop& cue : catalogue.cues) {
    // Comparing the two tests with != demands exactly one currency: a cue priced in both or in
    // neither fails.
    EXPECT_TRUE(IsCue(cue.id) && (cue.coins > 0) != (cue.gems > 0) && cue.repair > 0) << cue.id;
    EXPECT_TRUE(catalogue.FindProp(cue.material) && (!cue.risesInto || catalogue.FindProp(cue.risesInto))) << cue.id;
    // With a gem taken as 200 coins, a cue must sell for less than it costs, or buying and selling
    // it would make money.
    EXPECT_LT(cue.sellValue, cue.coins + cue.gems * 200) << cue.id;
    // Grade 4 counts as 5, and a cue that rises no further counts one higher unless it is the
    // starter. A 4 can therefore only come from a grade 3 cue at the end of its line.
    shownGrades.insert((cue.grade == 4 ? 5 : cue.grade) + (!cue.risesInto && cue.id != kStarterCue));
  }
  EXPECT_THAT(shownGrades, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));
  for (const Prop& prop : catalogue.props)
    EXPECT_TRUE(!prop.composesInto || catalogue.FindProp(prop.composesInto)) << prop.id;
  for (const Offer& offer : catalogue.offers) EXPECT_TRUE(catalogue.FindProp(offer.prop)) << offer.id;
  for (const RoomConfig& room : catalogue.rooms) EXPECT_LE(room.name.size(), 19u) << room.name;
  EXPECT_GE(catalogue.newcomer.coins, 5 * catalogue.rooms.front().stake);
}

}  // namespace
}  // namespace standin
