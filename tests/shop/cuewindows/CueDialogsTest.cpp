/*
 * Checks the dialogs around a cue: adjusting attributes, choosing a skin, repairing, renewing a
 * rental, selling and previewing. Tests log in with a chosen bag, open a dialog directly or from
 * the details window, and compare labels, stored settings and the servers' books after it closes.
 * The fixture also takes the place of the recharge screen, so a lack of gems shows up as an entry
 * in a list. Listener nodes count notifications, which tells a real change from a mere opening and
 * closing.
 */
#include <ctime>

#include "framework/base/Port.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "shop/cues/CueRules.h"
#include "tests/shop/cuewindows/CueWindowsTest.h"

namespace test {
namespace {

constexpr char kRepairWait[] = "MODEAL_TAG_LOAD_REPAIRCUE";
constexpr int kPlainCue = 44, kGemCue = 63, kRisen = 103, kRisesInto101 = 42;

// Counts the posts of one notification.
class Listener : public engine::Node, public Notification {
 public:
  // Nothing is counted before this registration, so a test has to set up its listener ahead of the
  // action it watches.
  void Init(std::string_view name) { AddObNotification(name); }
  void OnNotification(const std::string& /*name*/, const engine::Value& /*value*/) override { ++heard; }
  int heard = 0;
};

class CueDialogsTest : public CueWindowsTest, public RechargePort {
 protected:
  // The port points at the fixture only while the fixture lives. Without the reset in the
  // destructor, a later call would reach a dead object.
  CueDialogsTest() { Port<RechargePort>::Wire(this); }
  ~CueDialogsTest() override { Port<RechargePort>::Wire(nullptr); }

  void ShowRechargeLayer(RechargeType type, bool tip) override {
    // Every opening of the recharge screen in these tests is expected to ask for the tip.
    EXPECT_TRUE(tip);
    recharges.push_back(type);
  }
  // The manager gets the dialog under its class tag. The reference returned is good until the
  // dialog is removed.
  template <class Dialog>
  Dialog& Open(engine::Ref<Dialog> dialog) {
    Dialog& kept = *dialog;
    ModalManager::getInstance()->AddModalLayer(dialog, Dialog::kTag);
    Settle();
    return kept;
  }
  void CloseDialog() {
    Tap(GSModalLayer::kCloseName);
    Settle();
  }
  Listener& Listen(std::string_view name) { return *Stage().Add<Listener>({}, name); }

  std::vector<RechargeType> recharges;
};

TEST_F(CueDialogsTest, AttributesKeepTheirBoundsAndOnlyAChangeIsStored) {
  LogIn(R"({"coins": 1000, "bag": {"103": {"count": 1, "level": 2, "rentEnd": 4102444800}}})");
  // 80 is the lower bound of force, so the dialog opens with the minimum icon and without a minus
  // button for that row.
  ASSERT_TRUE(UserDoc().SetCueConfig(kRisen, CueConfigType::Force, 80));
  const CueSaveConfig before = UserDoc().GetUserCueConfig(kRisen);
  // The cue has level 2, and its maxima come from row 3, one above the level.
  const CueAttributes& row3 = GameData().GetPropInfo(kRisen)->maxima[3];
  Listener& redraws = Listen("Notification_ChangeSkinResult");

  Open(ADJustLayer::create(kRisen, false));
  Screenshot("adjust-103");
  EXPECT_TRUE(Sees(fmt::format("80-{}", row3.force)));
  EXPECT_TRUE(Sees("gs_min_icon.png"));
  EXPECT_FALSE(Find("ADJUST_MINUS_0"));
  EXPECT_EQ(Find<engine::Label>("ADJUST_VALUE_1")->GetText(), fmt::format("{}", before.attributes.spin));
  Tap("ADJUST_PLUS_0");
  EXPECT_EQ(Find<engine::Label>("ADJUST_VALUE_0")->GetText(), "81");
  EXPECT_TRUE(Sees("ADJUST_MINUS_0"));
  CloseDialog();
  // The value is read after closing, and the spin, which was not touched, must come through as it
  // was.
  EXPECT_EQ(UserDoc().GetUserCueConfig(kRisen).attributes.force, 81);
  EXPECT_EQ(UserDoc().GetUserCueConfig(kRisen).attributes.spin, before.attributes.spin);
  EXPECT_EQ(redraws.heard, 1);

  Open(ADJustLayer::create(kRisen, false));
  CloseDialog();
  // The count stays at 1: opening and closing without a change posts nothing.
  EXPECT_EQ(redraws.heard, 1);
}

// The catalogue's level rows are answered after its cues: a dialog opened in between shows no range, and takes the
// ranges when the rows come, with the saved values and the player's moves kept.
TEST_F(CueDialogsTest, AttributesOpenedBeforeTheLevelRowsWidenWhenTheyCome) {
  LogIn(R"({"coins": 1000, "bag": {"103": {"count": 1, "level": 2, "rentEnd": 4102444800}}})");
  // Copied and not referenced, because the zero row sent below replaces the maxima in the game
  // data.
  const CueAttributes row3 = GameData().GetPropInfo(kRisen)->maxima[3];
  const CueSaveConfig before = UserDoc().GetUserCueConfig(kRisen);
  // Builds a catalogue message with a single level row. The cue number in it counts from the first
  // cue's base, so that base is taken off the id.
  const auto rowOf = [](std::string_view maxima) {
    return MPMSG::MsgPCI{{{.cueNumber = kRisen - MPMSG::CueConfigInfo::kFirstCueBase, .row = 3, .maxima = maxima}}};
  };
  // Zero maxima stand for rows that have not come yet, and the range then reads "80-0".
  GameData().AnalyticalPciMsg(rowOf("0,0,0"));

  Open(ADJustLayer::create(kRisen, false));
  EXPECT_TRUE(Sees("80-0"));
  EXPECT_FALSE(Find("ADJUST_MINUS_1"));
  // The row text carries fractions of one, so a maximum of 90 would be sent as 0.9. The formatted
  // text lives until the end of this statement, which covers the call that reads it.
  GameData().AnalyticalPciMsg(
      rowOf(fmt::format("{},{},{}", row3.force / 100.0, row3.spin / 100.0, row3.aimLine / 100.0)));
  PushNotification("Notification_StoreListUpdata", "");
  Settle();
  EXPECT_TRUE(Sees(fmt::format("80-{}", row3.force)));
  EXPECT_TRUE(Sees(fmt::format("40-{}", row3.spin)));
  EXPECT_EQ(Find<engine::Label>("ADJUST_VALUE_1")->GetText(), fmt::format("{}", before.attributes.spin));
  ASSERT_TRUE(Sees("ADJUST_MINUS_1"));
  Tap("ADJUST_MINUS_1");
  // The same news comes a second time, after the player's move. The dialog must keep the value
  // that is one lower and not go back to the saved one.
  PushNotification("Notification_StoreListUpdata", "");
  Settle();
  EXPECT_EQ(Find<engine::Label>("ADJUST_VALUE_1")->GetText(), fmt::format("{}", before.attributes.spin - 1));
  CloseDialog();
  EXPECT_EQ(UserDoc().GetUserCueConfig(kRisen).attributes.spin, before.attributes.spin - 1);
  EXPECT_EQ(UserDoc().GetUserCueConfig(kRisen).attributes.force, before.attributes.force);
}

TEST_F(CueDialogsTest, TheSkinChooserStoresAndReportsOnlyANewSkin) {
  LogIn(R"({"coins": 1000, "bag": {"103": {"count": 1, "rentEnd": 4102444800}}})");
  Listener& redraws = Listen("Notification_ChangeSkinResult");
  auto& chooser = Open(ChangeCueSkin::create(kRisen));
  Screenshot("skins-103");
  EXPECT_EQ(chooser.GetChosenSkin(), 0);
  EXPECT_TRUE(Find<engine::MenuItem>("SKIN_ITEM_0")->IsSelected());
  CloseDialog();
  // Closing with the skin that was already set neither stores nor reports anything.
  EXPECT_EQ(redraws.heard, 0);

  Open(ChangeCueSkin::create(kRisen));
  // A tap on the picture must select the item, and the choice is exclusive: item 0 loses its mark.
  Tap("SKIN_PICTURE_2");
  EXPECT_TRUE(Find<engine::MenuItem>("SKIN_ITEM_2")->IsSelected());
  EXPECT_FALSE(Find<engine::MenuItem>("SKIN_ITEM_0")->IsSelected());
  CloseDialog();
  EXPECT_EQ(UserDoc().GetUserCueConfig(kRisen).skin, 2);
  // The server does not answer a skin; it is enough that it comes to know it.
  Await([&] { return Books()["skins"][std::to_string(kRisen)].asInt() == 2; });
  EXPECT_EQ(redraws.heard, 1);
}

TEST_F(CueDialogsTest, ABrokenCoinCueIsRepairedForItsPriceAndTheDialogLeaves) {
  // Durability 0 makes the cue broken, which leads to the damage dialog and not to the advance
  // repair.
  LogIn(R"({"coins": 5000, "bag": {"44": {"count": 1, "durability": 0}}})");
  OpenDetails(kPlainCue);
  EXPECT_TRUE(Sees("gs_repair_bt_dm.png"));
  Tap("CUEINFO_REPAIR");
  Settle();
  ASSERT_NE(Opened<RepirDamaged>(), nullptr);
  Screenshot("repair-broken-coin");
  // Read from the catalogue, so the label, the client's coins and the books are held to the same
  // price.
  const int price = GameData().GetPropInfo(kPlainCue)->coinRepairPrice;
  EXPECT_TRUE(Sees(JxTool::MoneyToString(price, " ")));
  EXPECT_TRUE(Sees(Loc("KEY_REPAIRDAMAGED_AUTOREPAIR")));

  TapAndAwait("REPAIR_BUTTON_36", kRepairWait, MPMSG::MsgId::BPT);
  EXPECT_TRUE(Sees(Loc("KEY_GAMESTOR_REPAIRSUCESS")));
  Settle();
  EXPECT_EQ(Opened<RepirDamaged>(), nullptr);
  EXPECT_EQ(Coins(), 5000 - price);
  EXPECT_EQ(Books()["coins"].asInt64(), Coins());
  // One repair adds 50, here from 0 to 50.
  EXPECT_EQ(Item(kPlainCue).durability, 50);
  EXPECT_EQ(BagOf(kPlainCue)["durability"].asInt(), 50);
  EXPECT_TRUE(Sees("gs_repair_bt_nm.png"));
}

TEST_F(CueDialogsTest, AnEndedRentalIsRenewedForTheChosenDaysWhenTheGemsSuffice) {
  // The rental ended long ago, as rentEnd counts seconds like std::time.
  LogIn(R"({"coins": 5000, "bag": {"63": {"count": 1, "rentEnd": 1000}, "403": {"count": 5}}})");
  const PropTypeInfoEX& cue = *GameData().GetPropInfo(kGemCue);
  auto& dialog = Open(RepirDamaged::create(kGemCue));
  Screenshot("repair-broken-gem");
  EXPECT_EQ(dialog.GetChosenPeriod(), 38);
  // The button tags 38, 39 and 40 stand for 1, 7 and 30 days, at price indexes 0, 1 and 2. The
  // one-day period comes last, so a choice can also go back to the first.
  for (const auto& [tag, period, days] : {std::tuple{39, 1, 7}, {40, 2, 30}, {38, 0, 1}}) {
    Tap(fmt::format("REPAIR_PERIOD_{}", tag));
    EXPECT_EQ(dialog.GetChosenPeriod(), tag);
    const int price = cue.gemRepairPrices[static_cast<std::size_t>(period)];
    // The price per day is rounded up, so a week at 60 gems would show 9.
    EXPECT_EQ(Find<engine::Label>("REPAIR_PER_DAY")->GetText(),
              Loc("KEY_GAMESTOR_BTDAYTITLE", cue_rules::PricePerDay(price, days)));
    EXPECT_TRUE(Sees(JxTool::MoneyToString(price, " ")));
  }

  // One gem short of a week opens the gem packs.
  const int week = cue.gemRepairPrices[1];
  servers_.Books(
      me_.id, fmt::format(R"({{"bag": {{"63": {{"count": 1, "rentEnd": 1000}}, "403": {{"count": {}}}}}}})", week - 1));
  // The servers' books were replaced above, and the client has to fetch them before it can know
  // that a gem is missing.
  RefreshBag([&] { return Gems() == week - 1; });
  Tap("REPAIR_PERIOD_39");
  TapAndWait("REPAIR_BUTTON_37", 0.5F);
  EXPECT_THAT(recharges, testing::ElementsAre(RechargeType::Gems));
  // The repair dialog stays open under the gem packs, and the chosen week is used again below.
  EXPECT_NE(Opened<RepirDamaged>(), nullptr);

  servers_.Books(me_.id,
                 fmt::format(R"({{"bag": {{"63": {{"count": 1, "rentEnd": 1000}}, "403": {{"count": {}}}}}}})", week));
  // Now the gems match the price exactly, which is enough and leaves 0.
  RefreshBag([&] { return Gems() == week; });
  // Taken before the touch, and its counterpart after the answer, so the two enclose the moment at
  // which the servers booked the week.
  const std::int64_t asked = std::time(nullptr);
  TapAndAwait("REPAIR_BUTTON_37", kRepairWait, MPMSG::MsgId::BPD);
  const std::int64_t booked = BagOf(kGemCue)["rentEnd"].asInt64();
  const std::int64_t answered = std::time(nullptr);
  EXPECT_EQ(Opened<RepirDamaged>(), nullptr);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(BagOf(prop::kGems)["count"].asInt(), 0);
  // The two clocks may part by the second that the reply takes.
  EXPECT_NEAR(Item(kGemCue).rentEnd, booked, 1);
  // A week from the servers' now, whenever between the touch and the answer that fell.
  EXPECT_GE(booked - 7 * prop::kSecondsPerDay, asked);
  EXPECT_LE(booked - 7 * prop::kSecondsPerDay, answered);
  EXPECT_EQ(UserDoc().GetUserCueStatus(kGemCue), CueStatus::Usable);
}

TEST_F(CueDialogsTest, TheAdvanceRepairOfAUsableCoinCueSwitchesAutoRepair) {
  // Durability 20 is worn but usable, so the same button opens the advance repair.
  LogIn(R"({"coins": 5000, "bag": {"44": {"count": 1, "durability": 20}}})");
  OpenDetails(kPlainCue);
  Tap("CUEINFO_REPAIR");
  Settle();
  ASSERT_NE(Opened<RepirCueLayer>(), nullptr);
  Screenshot("repair-usable-coin");
  // The test asks for the opposite of whatever was set, so it does not rest on a default.
  const bool wasOn = UserDoc().GetUserCueConfig(kPlainCue).autoRepair;
  Tap("REPAIR_AUTO");
  EXPECT_EQ(UserDoc().GetUserCueConfig(kPlainCue).autoRepair, !wasOn);
  TapAndAwait("REPAIR_BUTTON_33", kRepairWait, MPMSG::MsgId::BPT);
  // The repair adds its 50 to what is left: 20 + 50 = 70.
  EXPECT_EQ(Item(kPlainCue).durability, 70);
  EXPECT_EQ(BagOf(kPlainCue)["durability"].asInt(), 70);
  EXPECT_EQ(Coins(), Books()["coins"].asInt64());
  EXPECT_EQ(Opened<RepirCueLayer>(), nullptr);
}

TEST_F(CueDialogsTest, ASaleClosesBothWindowsAndPaysWhatTheServerPays) {
  LogIn(R"({"coins": 5000, "bag": {"44": {"count": 1, "durability": 30, "level": 3}}})");
  OpenDetails(kPlainCue);
  TapAndWait("KEY_PACKAGELAYER_SALE", 0.6F);
  ASSERT_NE(Opened<SaleCueLayer>(), nullptr);
  Screenshot("sell-44");
  // Asked while the cue is still in the bag and before any sale changes the data.
  const std::uint64_t price = GameData().GetCueSellPrice(kPlainCue);
  EXPECT_GE(price, 1000U);
  EXPECT_EQ(Find<engine::Label>("SELL_PRICE")->GetText(), JxTool::MoneyToString(price, " "));
  // A price of 1000 or more has to be grouped with a space, which is why the amount is checked
  // first.
  EXPECT_NE(JxTool::MoneyToString(price, " ").find(' '), std::string::npos);

  Tap("SELL_BUTTON");
  Await([] { return !UserDoc().GetUserHaveProp(kPlainCue); });
  // The sale dialog and the details window beneath it both go, since the cue they show no longer
  // exists.
  EXPECT_EQ(Opened<SaleCueLayer>(), nullptr);
  EXPECT_EQ(Opened<CuesInfoLayer>(), nullptr);
  EXPECT_EQ(Coins(), 5000 + static_cast<std::int64_t>(price));
  EXPECT_EQ(Books()["coins"].asInt64(), Coins());
  EXPECT_FALSE(UserDoc().GetUserHaveProp(kPlainCue));
}

TEST_F(CueDialogsTest, AnUnansweredSaleToastsAfterTenSecondsWithBothWindowsGone) {
  LogIn(R"({"coins": 5000, "bag": {"44": {"count": 1, "durability": 30}}})");
  // The sale is left without an answer, so the toast can come only from the client's own time
  // limit.
  servers_.Set(R"({"ignore": [4271]})");
  OpenDetails(kPlainCue);
  TapAndWait("KEY_PACKAGELAYER_SALE", 0.6F);
  Tap("SELL_BUTTON");
  // At 9.5 seconds there is no toast yet, and at 10.5 there is.
  RunSeconds(9.5F);
  EXPECT_FALSE(Find(Loc("KEY_GAMESTORE_CUESELLFAIL")));
  RunSeconds(1);
  EXPECT_TRUE(Sees(Loc("KEY_GAMESTORE_CUESELLFAIL")));
  // Both windows are gone although no answer came, and the failure is told by the toast alone.
  EXPECT_EQ(ModalManager::getInstance()->getModalCount(), 0);
}

TEST_F(CueDialogsTest, ThePreviewShowsAnUncollectedTargetGreyAndNamesAGradeByItsLetters) {
  LogIn(R"({"coins": 5000})");
  Open(PrivewCueSkin::create(kRisen));
  Screenshot("preview-103");
  // The player's bag is empty, so the cue from which this one rises counts as uncollected and is
  // drawn as a silhouette.
  EXPECT_TRUE(PrivewCueSkin::IsSlihouette(GameData().GetPropInfo(kRisen)->riseSource));
  EXPECT_TRUE(Sees(Loc("KEY_PRIVECUE_TIPS")));
  const auto* skin1 = Find("PREVIEW_SKIN_1");
  ASSERT_NE(skin1, nullptr);
  EXPECT_TRUE(skin1->FindChild("NAME_CUE_ICON")->IsGrey());
  EXPECT_TRUE(Sees("PREVIEW_SKIN_2"));
  // The first preview must go before the second opens, or its skin nodes would still be found by
  // the last expectation.
  ModalManager::getInstance()->RemoveAllLayer();

  // Follows the catalogue to the cue that this one rises into. Its preview has a first skin and no
  // second one, and its tip names the grade by letters.
  const int target = GameData().GetPropInfo(kRisesInto101)->riseTarget;
  Open(PrivewCueSkin::create(target));
  EXPECT_TRUE(Sees(FormatText(Loc("KEY_PRIVEWCUE_TIPS"), PrivewCueSkin::getCueType(1))));
  EXPECT_TRUE(Sees("PREVIEW_SKIN_0"));
  EXPECT_FALSE(Find("PREVIEW_SKIN_1"));
}

}  // namespace
}  // namespace test
