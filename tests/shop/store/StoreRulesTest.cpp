/*
 * Checks the store's rules as plain functions, without a window, a login or a server: tabs and
 * their unlocks, the height, order and scrolling of rows, and prices. Several tests run a table of
 * inputs through one function. The ordering tests build a small catalogue in memory and pass a
 * lookup into it, so the result rests on the numbers written in the test alone.
 */
#include <gmock/gmock.h>

#include <map>

#include "data/catalogue/Props.h"
#include "shop/store/StoreRules.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

const std::vector<GAMESTOREFACE> kLobbyTabs{kStoreCoinCues, kStoreGemCues, kStoreMyCues, kStoreTables, kStoreItems};

// A named face such as kStoreTables comes back as it is; kStoreFirstOpen asks for a choice in the
// order of the tabs. Offline or guided, the two shop tabs for cues are passed over. When no tab
// may be used, as with items and offers at level 7, kStoreFirstOpen itself comes back.
TEST(StoreTabs, TheStoreOpensOnTheFirstTabThePlayerMayUse) {
  const struct {
    std::vector<GAMESTOREFACE> tabs;
    GAMESTOREFACE face;
    int level;
    bool online, guided;
    GAMESTOREFACE opened;
  } cases[] = {
      {kLobbyTabs, kStoreFirstOpen, 1, true, false, kStoreCoinCues},
      {kLobbyTabs, kStoreFirstOpen, 1, false, false, kStoreMyCues},
      {kLobbyTabs, kStoreFirstOpen, 1, true, true, kStoreMyCues},
      {kLobbyTabs, kStoreTables, 1, true, false, kStoreTables},
      {{kStoreItems, kStoreCoinCues}, kStoreFirstOpen, 1, true, false, kStoreCoinCues},
      {{kStoreItems, kStoreCoinCues}, kStoreFirstOpen, 8, true, false, kStoreItems},
      {{kStoreItems, kStoreOffers}, kStoreFirstOpen, 7, true, false, kStoreFirstOpen},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store::ChooseFirstFace(c.tabs, c.face, c.level, c.online, c.guided), c.opened)
        << c.level << c.online << c.guided;
  }
}

// Buttons stand 135 apart around the given centre: the first of five lies 2 * 135 = 270 to the
// left, the first of six 2.5 * 135 = 337.5, with the whole row of six then moved by 30.
TEST(StoreTabs, TheButtonsAreCentredAndSixOfThemMoveRight) {
  EXPECT_FLOAT_EQ(store::TabButtonX(0, 5, 568), 568 - 270);
  EXPECT_FLOAT_EQ(store::TabButtonX(4, 5, 568), 568 + 270);
  EXPECT_FLOAT_EQ(store::TabButtonX(0, 1, 480), 480);
  EXPECT_FLOAT_EQ(store::TabButtonX(0, 6, 480), 480 - 337.5f + 30);
  EXPECT_FLOAT_EQ(store::TabButtonX(5, 6, 480), 480 + 337.5f + 30);
}

TEST(StoreUnlocks, TheRecordIsKeptAsATextOfTabs) {
  EXPECT_EQ(store::WriteUnlockRecord({2, 6}), "2,6,");
  EXPECT_THAT(store::ReadUnlockRecord("2,6,"), ElementsAre(2, 6));
  EXPECT_THAT(store::ReadUnlockRecord(""), IsEmpty());
}

// The record is filled up with the tabs that need no animation: 2 to 5 are open from the first
// level, and 1, the offers, is not among these tabs. Only 6, the items, is left to play, from
// level 8.
TEST(StoreUnlocks, OnlyAShownTabAboveTheFirstLevelWaitsForItsAnimation) {
  const auto record = store::CompleteUnlockRecord({}, kLobbyTabs);
  EXPECT_THAT(record, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(store::NextUnlockToPlay(kLobbyTabs, record, 7), std::nullopt);
  EXPECT_THAT(store::NextUnlockToPlay(kLobbyTabs, record, 8), Optional(6));
  EXPECT_EQ(store::NextUnlockToPlay(kLobbyTabs, store::CompleteUnlockRecord({6}, kLobbyTabs), 30), std::nullopt);
}

// Level 10 opens both 6 and 1; the items stand before the offers in tabs, so 6 plays first in
// spite of its higher number.
TEST(StoreUnlocks, TabsThatOpenTogetherPlayInTheOrderShown) {
  const std::vector<GAMESTOREFACE> tabs{kStoreItems, kStoreCoinCues, kStoreOffers};
  auto record = store::CompleteUnlockRecord({}, tabs);
  EXPECT_THAT(record, ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(store::NextUnlockToPlay(tabs, record, 10), Optional(6));
  record.push_back(6);
  EXPECT_THAT(store::NextUnlockToPlay(tabs, record, 10), Optional(1));
}

TEST(StoreRows, ACueRowGrowsWithItsPicture) {
  const struct {
    float scaledHeight;
    // Up to 40 the answer is 50, 40.5 and 45 give 70, and from 60 the height itself counts,
    // without its fraction.
    int extra;
  } cases[] = {{45, 70}, {30, 50}, {61.9f, 61}, {40, 50}, {40.5f, 70}, {60, 60}};
  for (const auto& c : cases) {
    // A picture 100 wide, scaled to 200, doubles its height.
    EXPECT_EQ(store::CuePictureHeight({100, c.scaledHeight / 2}, 200), c.extra) << c.scaledHeight;
  }
  EXPECT_EQ(store::CuePictureHeight({}, 200), 0);
  // The store's own cues at either design width.
  EXPECT_EQ(store::CuePictureHeight({1260, 60}, 1136 - 400), 50);
  EXPECT_EQ(store::CuePictureHeight({1260, 60}, 960 - 400), 50);
}

TEST(StoreList, ARowIsBroughtToTheTopAsFarAsTheListAllows) {
  // A list 400 high; the lowest offset is 400 less the height of all rows.
  const struct {
    // The offset is 400 - fromRowToEnd, kept within the limits: 400 - 650 = -250 stands, while 400
    // - 300 = 100 is cut to 0. Rows shorter than the list have a lowest offset above 0, which then
    // holds.
    float lowest, fromRowToEnd, offset;
  } cases[] = {
      // Three screens of rows: the first, one in the middle, and the last ones, which show the end of the list.
      {-800, 1200, -800},
      {-800, 650, -250},
      {-800, 300, 0},
      // One screen and a half.
      {-200, 600, -200},
      {-200, 500, -100},
      {-200, 150, 0},
      // One screen exactly, and rows that all fit, which keep the first at the top.
      {0, 400, 0},
      {0, 100, 0},
      {150, 250, 150},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store::OffsetBringingRowToTop(400, c.lowest, c.fromRowToEnd), engine::Vec2(0, c.offset))
        << c.lowest << " " << c.fromRowToEnd;
  }
}

// The last two arguments are the heights of the rows and of the list, 400 - 1000 = -600 being the
// lowest offset. An empty list rests at 400; merely clamping that would give 0, the end of the
// rows.
TEST(StoreList, AReloadKeepsItsPlaceWithinTheNewLimits) {
  EXPECT_EQ(store::OffsetAfterReload({0, -250}, -600, 1000, 400), engine::Vec2(0, -250));
  EXPECT_EQ(store::OffsetAfterReload({0, -700}, -600, 1000, 400), engine::Vec2(0, -600));
  EXPECT_EQ(store::OffsetAfterReload({0, -250}, 100, 300, 400), engine::Vec2(0, 100));
  // An empty list that fills shows its first rows.
  EXPECT_EQ(store::OffsetAfterReload({0, 400}, -600, 1000, 400), engine::Vec2(0, -600));
}

class Catalogue {
 public:
  Catalogue& Add(int id, std::uint16_t storeOrder, std::uint16_t unlock, std::int32_t gems = 0) {
    PropTypeInfoEX& prop = props_[id];
    prop.id = id;
    prop.storeOrder = storeOrder;
    // Runs against storeOrder, so that sorting by the wrong one of the two changes the result.
    prop.bookOrder = static_cast<std::uint16_t>(100 - storeOrder);
    prop.unlockLevel = unlock;
    prop.gemPrice = gems;
    return *this;
  }
  // The function keeps this object's address and hands out pointers into props_, so the catalogue
  // must outlive it. An unknown id gives null.
  store::Catalogue Lookup() const {
    return [this](int id) {
      const auto found = props_.find(id);
      return found == props_.end() ? nullptr : &found->second;
    };
  }

 private:
  std::map<int, PropTypeInfoEX> props_;
};

// At level 5 only 42 and 44 are within reach. The unknown 999 is kept, among those out of reach.
// Own cues ignore the level and come by rising bookOrder: 97, 98, 99.
TEST(StoreOrder, CuesWithinReachComeFirstEachInStoreOrder) {
  Catalogue catalogue;
  catalogue.Add(42, 3, 1).Add(43, 1, 9).Add(44, 2, 1).Add(45, 0, 12);
  EXPECT_THAT(store::OrderShopCues({42, 43, 44, 45, 999}, 5, catalogue.Lookup()), ElementsAre(44, 42, 999, 45, 43));
  EXPECT_THAT(store::OrderOwnCues({42, 43, 44}, catalogue.Lookup()), ElementsAre(42, 44, 43));
}

TEST(StoreOrder, TablesGoByTheirDaysPriceThenById) {
  Catalogue catalogue;
  catalogue.Add(253, 0, 1, 8).Add(251, 0, 1, 3).Add(252, 0, 1, 8).Add(255, 0, 1, 2);
  EXPECT_THAT(store::OrderTables({253, 251, 252, 255}, catalogue.Lookup()), ElementsAre(255, 251, 252, 253));
}

TEST(StorePrices, ACoinCueMustLeaveTheRoomsMinimum) {
  EXPECT_FALSE(store::CanPayCoins(1400, 1000, 500));
  EXPECT_TRUE(store::CanPayCoins(1600, 1000, 500));
  EXPECT_TRUE(store::CanPayCoins(1000, 1000, 0));
  EXPECT_FALSE(store::CanPayCoins(999, 1000, 0));
}

TEST(StorePrices, ADaysPriceIsRoundedUp) {
  EXPECT_EQ(store::PricePerDay(100, 7), 15);
  // Matched with kRentPeriods by position: a period added there needs a price here, or the loop
  // reads past the array.
  const int prices[] = {10, 30, 60, 360};
  std::vector<int> perDay;
  for (std::size_t period = 0; period < prop::kRentPeriods.size(); ++period) {
    perDay.push_back(store::PricePerDay(prices[period], prop::kRentPeriods[period].days));
  }
  EXPECT_THAT(perDay, ElementsAre(10, 5, 2, 1));
}

}  // namespace
