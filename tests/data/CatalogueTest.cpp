/*
 * Loads catalogue rows, cached bytes, rooms and shop packs into the object behind GameData() and
 * checks what it derives from them. The Analytical and Set calls fill that object and the getters
 * read it back, so a test loads its rows before it asks. The sale price also depends on what
 * UserDoc() says the player owns, and purchases at a table show up in the sent list of the table
 * in around_.
 */
#include "engine/services/Plist.h"
#include "tests/support/data/DataTest.h"

using namespace MPMSG;
using testing::ElementsAre;

namespace {

class Catalogue : public test::DataTest {
 protected:
  SystemData& data_ = GameData();
};

TEST_F(Catalogue, DerivesGradesListsAndPrices) {
  data_.AnalyticalPtiMsg({{
      {.id = 50, .grade = 4, .riseTarget = 51, .onSale = 1, .coinPrice = 900, .gemPrice = 10},
      {.id = 51, .grade = 4},
      {.id = 52, .grade = 3, .onSale = 1, .coinPrice = 100},
      {.id = 71},
      {.id = 1050, .coinPrice = 70, .gemPrice = 2},
      {.id = 252, .onSale = 1, .gemPrice = 5},
      {.id = 253, .gemPrice = 5},
      {.id = 402, .onSale = 1, .flags = 1},
  }});
  // Grades show one higher than stored, 3 as 4 and 4 as 5, but 51, which 50 rises to, shows 6. Row
  // 71 has no grade and shows 0.
  for (const auto& [cue, grade] : std::map<int, int>{{50, 5}, {51, 6}, {52, 4}, {71, 0}}) {
    EXPECT_EQ(data_.GetPropInfo(cue)->displayGrade, grade) << cue;
  }
  // The gem price of 10 gives rents of 1, 3, 6 and 36 times itself. The repairs are 1, 3 and 6
  // times the 2 gems of row 1050, whose id is the cue's plus 1000.
  EXPECT_THAT(data_.GetPropInfo(50)->rentPrices, ElementsAre(10, 30, 60, 360));
  EXPECT_THAT(data_.GetPropInfo(50)->gemRepairPrices, ElementsAre(2, 6, 12));
  EXPECT_EQ(data_.GetPropInfo(51)->riseSource, 50);
  EXPECT_EQ(data_.GetPropInfo(71)->maxima[1], (CueAttributes{88, 85, 85}));
  EXPECT_FLOAT_EQ(data_.GetPropInfo(252)->experienceFactor, 1.8f);
  // Rows not on sale, such as 51 and 253, are in no list. Cue 50 has both prices and counts as a
  // gem cue, not as a coin cue.
  const auto& lists = data_.GetStoreLists();
  EXPECT_THAT((std::vector{lists.gemCues, lists.coinCues, lists.topGradeCues, lists.tables, lists.items}),
              ElementsAre(ElementsAre(50), ElementsAre(52), ElementsAre(50), ElementsAre(252), ElementsAre(402)));
}

TEST_F(Catalogue, ReadsCueRowsAndSkipsThoseOutOfRange) {
  data_.AnalyticalPtiMsg({{{.id = 42}}});
  // Factors come back as hundredths, 1.2 as 120. Row 10 is out of range, and two table parameters
  // instead of three leave the default. Row 7 of cue number 0 is read at index 1 of prop -1, its 9
  // held to 140.
  data_.AnalyticalPciMsg({{{.cueNumber = 1, .row = 2, .maxima = "1.2,0.8,1.5", .tableParameters = "1,2"},
                           {.cueNumber = 1, .row = 10, .maxima = "9,9,9"},
                           {.cueNumber = 0, .row = 7, .maxima = "0.5,1,9"}}});
  EXPECT_EQ(data_.GetPropInfo(42)->maxima[2], (CueAttributes{120, 80, 150}));
  EXPECT_EQ(data_.GetPropInfo(42)->tableParameters[2], CueAttributes{});
  EXPECT_EQ(data_.GetPropInfo(-1)->maxima[1], (CueAttributes{50, 100, 140}));
  EXPECT_THAT((std::array{data_.GetCueMaxParam(0), data_.GetCueMaxParam(1), data_.GetCueMaxParam(2)}),
              ElementsAre(200, 100, 200));
}

TEST_F(Catalogue, PricesLevelsRisesAndSales) {
  data_.AnalyticalPtiMsg({{
      {.id = 42, .riseTarget = 43, .levelUpCoins = 1000, .materialId = 402, .materialCount = 3},
      {.id = 43,
       .strengthenGems = 4,
       .gemPrice = 7,
       .sellValue = 500,
       .levelUpCoins = 1000,
       .materialId = 402,
       .materialCount = 3},
  }});
  // The coins fit 1000 plus 500 for each level above the first: 2000 at level 3, 1500 at level 2.
  EXPECT_EQ(data_.GetCueLvUpProp(42, 3), "0,2000,0,0");
  EXPECT_EQ(data_.GetCueLvUpProp(43, 2), "0,1500,402,5");
  EXPECT_EQ(data_.GetCueRiseProp(42), "0,3500,402,3");
  EXPECT_EQ(data_.GetCueRiseProp(43), "0,0,0,0");
  UserDoc().LocAddUserProp(43, 1, 86400 * 3 / 2);
  UserDoc().LocAddPropLv(43, 2);
  // A day and a half of rent counts as 2 days of 7 gems, times 10. With the sell value of 500 and
  // the strengthening gems, 4 and 6, times 80, that makes 140 + 500 + 800 = 1440.
  EXPECT_EQ(data_.GetCueSellPrice(43), 2 * 7 * 10 + 500 + (4 + 6) * 80);
}

TEST_F(Catalogue, TrustsOnlyAnExactCache) {
  const auto cached = [](std::uint32_t recordSize, std::size_t bytes) {
    // The header is two 32-bit numbers, hence the 8 below. A size of 300 agrees with its own data
    // and is still refused; 296 bytes are one too many for a record of 295.
    wire::Bytes record = wire::Write(std::uint32_t{1}, recordSize);
    record.resize(8 + bytes);
    SystemData::WritePtiMsg(record);
    return SystemData::ReadPtiMsg().has_value();
  };
  EXPECT_TRUE(cached(295, 295));
  EXPECT_FALSE(cached(300, 300));
  EXPECT_FALSE(cached(295, 296));
}

TEST_F(Catalogue, ChoosesTheFullestRoomThatIsNotCrowded) {
  const RoomType pool = GameConfig::getInstance()->GetRealRoomType(RoomKind::kPool);
  // Players per table decide. Of 1.0, 1.3 and 1.8 the 1.3 wins, yet 1.4 loses to 0.2, so crowding
  // starts between 1.3 and 1.4. If all are crowded the least full wins, 1.5 over 1.8, and a room
  // without tables is passed over.
  const struct {
    std::vector<std::pair<int, int>> playersAndTables;
    const char* choice;
  } cases[] = {
      {{{10, 10}, {13, 10}, {18, 10}}, "1"},
      {{{18, 10}, {15, 10}}, "1"},
      {{{14, 10}, {2, 10}}, "1"},
      {{{19, 10}, {0, 0}}, "0"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    std::vector<ServerInfo> rooms{{.name = "hidden", .type = pool, .flags = 1, .state = 2}};
    std::vector<RoomSettings> settings{{"hidden", 0, "table=5"}};
    for (const auto& [players, tables] : c.playersAndTables) {
      // The hidden room sits at index 0, so the first visible one is named "0".
      const std::string name = std::to_string(rooms.size() - 1);
      rooms.push_back({.name = name, .type = pool, .state = 2, .players = players});
      settings.push_back({name, 0, fmt::format("money_1=5,table={}", tables)});
    }
    data_.SetServerRooms(rooms);
    data_.SetRoomSettings(settings);
    EXPECT_EQ(data_.GetServerRoom(9, pool), c.choice);
  }
}

TEST_F(Catalogue, APlatformsPacksGetIconsAndBonuses) {
  const auto pack = [](int type, int amount) { return engine::ValueMap{{"payType", type}, {"payGetCount", amount}}; };
  WriteFile("packs.plist",
            engine::FormatPlist(engine::ValueMap{
                {"a", pack(11, 600)}, {"b", pack(11, 100)}, {"c", pack(12, 36000)}, {"d", pack(13, 359)}}));
  data_.AnalyticalPayList(R"({"currency_code": "EUR", "billing_list": [{"price": 4.99, "billing_point": "a"},
      {"price": 0.99, "billing_point": "b"}, {"price": 2, "billing_point": "c"}, {"price": 2, "billing_point": "d"},
      {"price": 2, "billing_point": "unknown"}, 7]})",
                          "packs.plist");
  const auto& gems = data_.GetPayList(GameMoneyType::Gems);
  // Neither the billing point missing from the plist nor the bare 7 makes an entry.
  ASSERT_EQ(gems.size(), 2u);
  EXPECT_EQ(gems[1].price, "4.99");
  // With the prices taken as 5 and 1, 600 gems are 120 a unit against 100, which is 20 percent
  // more.
  EXPECT_EQ(gems[1].bonusPercent, 20);
  EXPECT_EQ(data_.GetPayList(GameMoneyType::Coins).at(0).nameKey, "KEY_COIN_NAME_2");
  EXPECT_EQ(data_.GetPayList(GameMoneyType::Chips).at(0).icon, "shop_money_icon_1.png");
}

TEST_F(Catalogue, AtATableThePurchaseGoesOverItsConnection) {
  data_.AnalyticalPtiMsg({{{.id = 80, .gemPrice = 3}, {.id = 1080}, {.id = 402}}});
  around_.table.emplace();
  // For a cue the 3 fits the third rent length, sent as 6, and 5 lies beyond the four lengths.
  // Item 402 sends its 5 as a plain count.
  EXPECT_TRUE(data_.ServerBuyProp(80, 3, false));
  EXPECT_TRUE(data_.ServerRepairProp(80, 1, true));
  EXPECT_TRUE(data_.ServerBuyProp(402, 5, false));
  EXPECT_FALSE(data_.ServerBuyProp(80, 5, false));
  EXPECT_FALSE(data_.ServerBuyProp(81, 1, true));
  EXPECT_THAT(around_.table->sent, ElementsAre("gems 80 6", "coins 1080 1", "gems 402 5"));
}

}  // namespace
