#include <ctime>

#include "framework/base/Port.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "tests/shop/cuewindows/CueWindowsTest.h"

namespace test {
namespace {

constexpr int kCoinCue = 44, kGemCue = 63;

// Seated at a table with a worn cue: the table's repair button leads to the repair, which goes over the table's own
// connection.
class TableRepairTest : public CueWindowsTest {
 protected:
  // In a game against a rival who lets the player break.
  void SitWithWornCue(int cue) {
    UserDoc().SetCueConfig(cue, CueConfigType::AutoRepair, 0);
    UserDoc().EquipProp(PropItemType::Cue, cue);
    rival_.emplace(servers_, "Bartholomew", "pool-hongkong");
    Sit("pool-hongkong");
    RunSeconds(2);
    Admit(*rival_);
    desk_->Clocks().m_fTurnTimeLeft = 2000;
    RunSeconds(2);
  }
  // The table's own repair button, which stands beside the spin button while the cue is worn.
  void OpenRepairFromTable() {
    if (Find(Loc("KEY_MSGBOX_CANCLE"))) {
      Tap(Loc("KEY_MSGBOX_CANCLE"));
      Settle();
    }
    ASSERT_TRUE(Until("Desk_Repair_Tip.png"));
    Tap("Desk_Repair_Tip.png");
    Settle();
    ASSERT_NE(Opened<RepirDamaged>(), nullptr);
  }

  std::optional<PoolClient> rival_;
};

TEST_F(TableRepairTest, AWornCoinCueIsRepairedFromTheTable) {
  LogIn(R"({"coins": 5000, "experience": 100, "cue": 44, "bag": {"44": {"count": 1, "durability": 0}}})");
  SitWithWornCue(kCoinCue);
  OpenRepairFromTable();
  Screenshot("table-repair-coin");
  const int price = GameData().GetPropInfo(kCoinCue)->coinRepairPrice;
  TapAndAwait("REPAIR_BUTTON_36", "MODEAL_TAG_LOAD_REPAIRCUE", MPMSG::MsgId::BUY, "table");
  EXPECT_EQ(Opened<RepirDamaged>(), nullptr);
  EXPECT_FALSE(ModalManager::getInstance()->GetModalLayer(RepirDamaged::kTag));
  // The table takes a use of the cue at each turn, so the repaired cue may have lost one already.
  EXPECT_GE(Item(kCoinCue).durability, 49);
  // The wear is told without an answer, so the server may learn of it a little later.
  Await([&] { return BagOf(kCoinCue)["durability"].asInt() == Item(kCoinCue).durability; });
  EXPECT_EQ(Coins(), 5000 - price);
  EXPECT_EQ(Books()["coins"].asInt64(), Coins());
}

TEST_F(TableRepairTest, ARentalThatTimeEndedIsRenewedForAWeekFromTheTable) {
  servers_.Set(R"({"timeShift": 172800})");
  const std::int64_t tomorrow = static_cast<std::int64_t>(std::time(nullptr)) + 86400;
  LogIn(fmt::format(R"({{"coins": 5000, "experience": 100, "cue": 63,
                        "bag": {{"63": {{"count": 1, "rentEnd": {}}}, "403": {{"count": 100}}}}}})",
                    tomorrow));
  ASSERT_EQ(UserDoc().GetUserCueStatus(kGemCue), CueStatus::Worn);
  SitWithWornCue(kGemCue);
  OpenRepairFromTable();
  Tap("REPAIR_PERIOD_39");
  Screenshot("table-repair-gem");
  const int price = GameData().GetPropInfo(kGemCue)->gemRepairPrices[1];
  const std::int64_t asked = std::time(nullptr);
  TapAndAwait("REPAIR_BUTTON_37", "MODEAL_TAG_LOAD_REPAIRCUE", MPMSG::MsgId::BPD, "table");
  const std::int64_t booked = BagOf(kGemCue)["rentEnd"].asInt64();
  const std::int64_t answered = std::time(nullptr);
  EXPECT_EQ(Opened<RepirDamaged>(), nullptr);
  EXPECT_EQ(Gems(), 100 - price);
  EXPECT_EQ(BagOf(prop::kGems)["count"].asInt(), Gems());
  EXPECT_NEAR(Item(kGemCue).rentEnd, booked, 1);
  // A week from the servers' now, whenever between the touch and the answer that fell.
  const std::int64_t renewed = booked - 172800 - 7 * prop::kSecondsPerDay;
  EXPECT_GE(renewed, asked);
  EXPECT_LE(renewed, answered);
  EXPECT_EQ(UserDoc().GetUserCueStatus(kGemCue), CueStatus::Usable);
}

struct Recharges : RechargePort {
  void ShowRechargeLayer(RechargeType type, bool /*tip*/) override { shown.push_back(type); }
  std::vector<RechargeType> shown;
};

TEST_F(TableRepairTest, ARepairThatWouldLeaveLessThanTheTablesMinimumOffersCoinsInstead) {
  LogIn(R"({"coins": 5000, "experience": 100, "bag": {"44": {"count": 1, "durability": 0}}})");
  SitWithWornCue(kCoinCue);
  OpenRepairFromTable();
  Recharges recharges;
  Port<RechargePort>::Wire(&recharges);
  const std::int64_t least = GameData().ServerGetMinCoin();
  ASSERT_GT(least, 0);
  const int price = GameData().GetPropInfo(kCoinCue)->coinRepairPrice;
  UserDoc().SetUserCoin(least + price - 1);
  TapAndWait("REPAIR_BUTTON_36");
  EXPECT_THAT(recharges.shown, testing::ElementsAre(RechargeType::Coins));
  EXPECT_NE(Opened<RepirDamaged>(), nullptr);
  EXPECT_EQ(Item(kCoinCue).durability, 0);
  Port<RechargePort>::Wire(nullptr);
}

}  // namespace
}  // namespace test
