/*
 * Checks the shop's cue rules as plain functions, with no window or server. Texts and facts go in,
 * and lists, shortages, prices, table rows and button states come out. The button test starts from
 * one set of facts about an owned cue and changes a copy for most of its cases, so a differing
 * result comes from the changed fact.
 */
#include <gmock/gmock.h>

#include "shop/cues/CueRules.h"

using namespace cue_rules;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

// The numbers are read as pairs of id and count, and a count of 0 drops its pair. Three numbers
// cannot be paired and give no value, while an empty text gives an empty list.
TEST(CueRulesTest, MaterialsDropEmptyPairsAndRefuseAnOddList) {
  EXPECT_THAT(*ParseMaterials("0,1200,402,0"), ElementsAre(FieldsAre(0, 1200)));
  EXPECT_THAT(*ParseMaterials("0,0,402,3"), ElementsAre(FieldsAre(402, 3)));
  EXPECT_FALSE(ParseMaterials("0,1200,402").has_value());
  EXPECT_TRUE(ParseMaterials("")->empty());
}

TEST(CueRulesTest, TheLastShortItemWinsOverCoins) {
  const auto owned = [](int id) -> std::int64_t { return id == 402 ? 1 : 0; };
  // Id 0 stands for coins. Item 402 is 3 short and 405 is 2 short, and the later one is reported,
  // with the coin flag still set.
  const Shortage both = FindShortage({{0, 500}, {402, 4}, {405, 2}}, 100, owned);
  EXPECT_TRUE(both.coins);
  EXPECT_EQ(both.item, 405);
  EXPECT_EQ(both.missing, 2);
  const Shortage coins = FindShortage({{0, 500}, {402, 1}}, 499, owned);
  EXPECT_EQ(coins.item, 0);
  EXPECT_TRUE(coins.coins);
  // Having exactly the 500 coins asked for is no shortage.
  EXPECT_FALSE(FindShortage({{0, 500}, {402, 1}}, 500, owned).Any());
}

TEST(CueRulesTest, PricesPerDayRoundUp) {
  // 60 over 7 days is 8.57 and becomes 9, while 63 divides evenly and stays 9.
  for (const auto& [price, days, perDay] : {std::tuple{10, 1, 10}, {60, 7, 9}, {200, 30, 7}, {100, 7, 15}, {63, 7, 9}})
    EXPECT_EQ(PricePerDay(price, days), perDay) << price << "/" << days;
}

TEST(CueRulesTest, AttributeRowsFollowOwnershipWearAndLevel) {
  // A cue that is not owned gives row 1 whatever its level. An owned one gives row 0 when the
  // second flag is set, and otherwise level 2 gives row 3, but level 9 gives 9 and not 10.
  EXPECT_EQ(AttributeRow(false, false, 3), 1);
  EXPECT_EQ(AttributeRow(true, true, 3), 0);
  EXPECT_EQ(AttributeRow(true, false, 2), 3);
  EXPECT_EQ(AttributeRow(true, false, 9), 9);
  EXPECT_EQ(GradeLetters(3), "S");
  EXPECT_EQ(GradeLetters(6), "");
}

TEST(CueRulesTest, ButtonsFollowOwnershipLevelAndConnection) {
  const CueFacts owned{.cue = 44, .inCatalogue = true, .owned = true, .level = 2, .online = true, .sellPrice = 500};

  const DetailButtons usual = ButtonsFor(owned, {});
  EXPECT_TRUE(usual.sell.visible && usual.sell.enabled && usual.levelUp.enabled);
  // The two buttons stand at 190 and 349. When one of them goes, the other moves to the midpoint,
  // (190 + 349) / 2 = 269.5.
  EXPECT_EQ(usual.sellX, 190);
  EXPECT_EQ(usual.levelUpX, 349);
  EXPECT_FALSE(usual.buy.visible || usual.preview.visible || usual.adjust.visible);
  EXPECT_TRUE(usual.repair.visible);

  CueFacts top = owned;
  top.level = 5;
  const DetailButtons full = ButtonsFor(top, {});
  EXPECT_TRUE(full.top);
  EXPECT_FALSE(full.levelUp.visible);
  EXPECT_EQ(full.sellX, 269.5F);

  // With a rise target the level-up button comes back at the top level, now in rise mode and with
  // the preview beside it.
  top.hasRiseTarget = true;
  const DetailButtons rise = ButtonsFor(top, {});
  EXPECT_TRUE(rise.riseMode && rise.levelUp.visible && rise.preview.visible);

  CueFacts starter = owned;
  // Cue 71 cannot be sold, even though the copied facts still carry a sell price of 500.
  starter.cue = 71;
  const DetailButtons first = ButtonsFor(starter, {});
  EXPECT_FALSE(first.sell.visible);
  EXPECT_EQ(first.levelUpX, 269.5F);

  CueFacts offline = owned;
  offline.online = false;
  const DetailButtons away = ButtonsFor(offline, {});
  EXPECT_FALSE(away.levelUp.enabled || away.sell.enabled || away.repair.visible);

  CueFacts locked{.cue = 63, .inCatalogue = true, .online = true, .unlocked = false};
  EXPECT_TRUE(ButtonsFor(locked, {}).buy.visible);
  EXPECT_FALSE(ButtonsFor(locked, {}).buy.enabled);

  // A cue the catalogue lacks keeps the preview and the buy button as they were.
  DetailButtons before;
  before.buy = {true, true};
  // The second argument is the earlier button state, and here its buy button has to come through
  // unchanged.
  const DetailButtons unknown = ButtonsFor({.cue = 999}, before);
  EXPECT_TRUE(unknown.buy.visible && unknown.buy.enabled);
  EXPECT_FALSE(unknown.adjust.visible || unknown.repair.visible);
}

}  // namespace
