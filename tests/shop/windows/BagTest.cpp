#include "data/SystemData.h"
#include "framework/tool/JxTool.h"
#include "lobby/reward/RewardLayer.h"
#include "shop/bag/PackageLayer.h"
#include "shop/bag/SalePropLayer.h"
#include "shop/recharge/RechargeLayer.h"
#include "tests/shop/windows/ShopWindowTest.h"

namespace test {
namespace {

// 701 composes ten into cue 50; 702 needs twenty, and sells for 800 a piece.
constexpr int kTen = 701, kFive = 702, kComposed = 50;
constexpr char kOrderDialog[] = "MODEAL_TAG_LOAD_GETORDER";

class BagTest : public ShopWindowTest {
 protected:
  void Open(std::string_view preset) {
    LogIn(preset);
    ModalManager::getInstance()->AddModalLayer(engine::Create<PackageLayer>(), PackageLayer::kTag);
    RunSeconds(1);
  }
  PackageLayer& Bag() { return *Modals().Find<PackageLayer>(PackageLayer::kTag); }
  // Finds the slot by the prop's place in the bag list, since slots are named by position and
  // shift when an item goes. A failed ASSERT leaves this helper only; the calling test runs on.
  void Select(int prop) {
    const auto& bag = Bag().GetBagList();
    const auto place = std::ranges::find(bag, prop);
    ASSERT_NE(place, bag.end()) << prop;
    Tap(FormatText("PackageLayer_Slot_%d", static_cast<int>(place - bag.begin())));
    Settle();
    ASSERT_EQ(Bag().GetSelectedProp(), prop);
  }
};

TEST_P(BagTest, ComposesTenFragmentsWithTheRewardAndSellsThreeOfFive) {
  Open(R"({"coins": 1000, "experience": 100, "bag": {"701": {"count": 10}, "702": {"count": 5}}})");
  Shot("bag");
  EXPECT_EQ(Bag().getCellCount(), 4);
  Select(kTen);
  EXPECT_EQ(TextOf("PackageLayer_Name"), JxTool::GetPropShowName(kTen));
  EXPECT_EQ(TextOf("PackageLayer_Price"), "150");
  EXPECT_TRUE(Sees("x10"));

  Tap("PackageLayer_Compose");
  // The answer comes from a server, so the test waits for the reward window instead of a fixed
  // time.
  Await([this] { return Modals().GetModalLayer(RewardLayer::kComposedTag) != nullptr; });
  RunSeconds(2.5f);
  Shot("bag-composed");
  EXPECT_TRUE(UserDoc().GetUserHaveProp(kComposed));
  EXPECT_FALSE(UserDoc().GetUserHaveProp(kTen));
  // All ten went into the cue, so the fragment loses its slot and the selection falls back to the
  // first item.
  EXPECT_THAT(Bag().GetBagList(), testing::Not(testing::Contains(kTen)));
  EXPECT_EQ(Bag().GetSelectedProp(), Bag().GetBagList().front());
  Tap("BTN_TAG_OK");
  RunSeconds(1);

  Select(kFive);
  EXPECT_FALSE(Find<MenuItemSpriteEx>("PackageLayer_Compose")->IsEnabled());  // Twenty are needed.
  Tap("PackageLayer_Sell");
  Settle();
  // The dialog starts with all the bag holds: 5 * 800 = 4 000. Two steps down leave 3 * 800 = 2
  // 400.
  EXPECT_EQ(TextOf("SalePropLayer_Count"), "5");
  EXPECT_EQ(TextOf("SalePropLayer_Total"), "4 000");
  Tap("BTN_TAG_ADD");
  EXPECT_EQ(TextOf("SalePropLayer_Count"), "5");  // No more than the bag holds.
  Tap("BTN_TAG_SUB");
  Tap("BTN_TAG_SUB");
  EXPECT_EQ(TextOf("SalePropLayer_Count"), "3");
  EXPECT_EQ(TextOf("SalePropLayer_Total"), "2 400");
  Shot("bag-sell");
  // Read just before the sale, so that the check below measures the sale alone.
  const std::int64_t coins = UserDoc().getuserInfo().coins;
  Tap("BTN_TAG_OK");
  Await([this] { return Modals().GetModalLayer(SalePropLayer::kTag) == nullptr; });
  EXPECT_EQ(UserDoc().GetUserPropCount(kFive), 2);
  EXPECT_EQ(UserDoc().getuserInfo().coins, coins + 2400);
  EXPECT_EQ(Bag().GetSelectedProp(), kFive);
  Settle();
  EXPECT_TRUE(Sees("x2"));
}

TEST_P(BagTest, AFragmentTooFewTellsSoWithoutSendingAndTheLastSoldMovesTheSelection) {
  Open(R"({"coins": 1000, "experience": 100, "bag": {"701": {"count": 9}, "704": {"count": 1}}})");
  Select(kTen);
  // Enabled only with enough, so the shortage shows as a grey button that sends nothing.
  EXPECT_FALSE(Find<MenuItemSpriteEx>("PackageLayer_Compose")->IsEnabled());
  // Taken before the touch, so that a request sent by it would count, while the login's own
  // traffic does not.
  const StandIn::Mark tapped = servers_.JournalMark();
  Tap("PackageLayer_Compose");
  RunSeconds(1);
  EXPECT_FALSE(Modals().GetModalLayer("MODEAL_TAG_LOAD_SYNTHESIS"));
  // A composition would go before this question, on the same connection.
  GameData().UpdataUserProp();
  Await([&] { return servers_.HasHad(JournalLine("login", MPMSG::MsgId::QPA), tapped); });
  EXPECT_FALSE(servers_.HasHad(JournalLine("login", MPMSG::MsgId::COP), tapped));

  Select(704);
  // With a single piece the dialog starts at one, so confirming it at once sells the last.
  Tap("PackageLayer_Sell");
  Settle();
  Tap("BTN_TAG_OK");
  Await([this] { return !UserDoc().GetUserHaveProp(704); });
  Settle();
  EXPECT_EQ(Bag().GetSelectedProp(), Bag().GetBagList().front());
}

TEST_P(BagTest, AnEmptyBagShowsFourEmptyRowsAndNoDetails) {
  Open(R"({"coins": 1000, "experience": 100, "bag": {}})");
  ASSERT_THAT(Bag().GetBagList(), testing::IsEmpty());
  EXPECT_EQ(Bag().getCellCount(), 4);
  Shot("bag-empty");
  EXPECT_FALSE(Find("PackageLayer_Name"));
  // The empty slot is still there as a button, but cannot be touched.
  EXPECT_FALSE(Find<MenuItemSpriteEx>("PackageLayer_Slot_0")->IsEnabled());
}

TEST_P(BagTest, FragmentsAndCountsThatArriveWhileItIsOpenShowAtOnce) {
  Open(R"({"coins": 1000, "experience": 100, "bag": {}})");
  ASSERT_THAT(Bag().GetBagList(), testing::IsEmpty());
  // Changes the record at the servers only; the client learns of it through the UpdataUserProp
  // that follows.
  servers_.Books(me_.id, R"({"bag": {"701": {"count": 9}, "702": {"count": 5}}})");
  GameData().UpdataUserProp();
  Await([] { return UserDoc().GetUserPropCount(kTen) == 9; });
  Settle();
  EXPECT_THAT(Bag().GetBagList(), testing::ElementsAre(kTen, kFive));
  // The bag was empty and had no selection, so the first item to arrive is taken.
  EXPECT_EQ(Bag().GetSelectedProp(), kTen);
  EXPECT_TRUE(Sees("x9"));
  EXPECT_EQ(TextOf("PackageLayer_Name"), JxTool::GetPropShowName(kTen));
  EXPECT_FALSE(Find<MenuItemSpriteEx>("PackageLayer_Compose")->IsEnabled());

  // The same fragments in other numbers: the slots and the compose button follow the newer counts.
  servers_.Books(me_.id, R"({"bag": {"701": {"count": 10}, "702": {"count": 3}}})");
  GameData().UpdataUserProp();
  // UserDoc has the new count before the window is sure to have redrawn, hence the Settle after
  // the wait.
  Await([] { return UserDoc().GetUserPropCount(kTen) == 10; });
  Settle();
  EXPECT_TRUE(Sees("x10"));
  EXPECT_TRUE(Sees("x3"));
  EXPECT_FALSE(Find("x5"));
  EXPECT_TRUE(Find<MenuItemSpriteEx>("PackageLayer_Compose")->IsEnabled());
}

TEST_P(BagTest, ItsPlusLeadsToTheRechargeWindowAndAPaidPackShowsInTheBag) {
  Open(R"({"coins": 1000, "experience": 100, "bag": {"702": {"count": 5}}})");
  EXPECT_EQ(TextOf("RechargeLayer_Coins"), "1 000");
  Tap("MoneyHeader_CoinPlus");
  Await([this] { return Find("RechargeLayer_Buy_0") != nullptr; });
  Settle();
  // The first pack brings 12 000 coins, which makes 13 000 with the 1 000 from the login.
  Tap("RechargeLayer_Buy_0");
  // The answer to the window's own question for the coins may bring the pack's while the payment's dialog still shows.
  Await([] { return !Modals().GetModalLayer(kOrderDialog) && UserDoc().getuserInfo().coins == 13000; });
  Settle();
  Tap("Common_Bt_Back_Normal.png");
  // The bag's header and the recharge window name their coins label alike, so the recharge window
  // must be gone before the text is read as the bag's.
  Await([] { return !Modals().GetModalLayer(RechargeLayer::kTag); });
  EXPECT_EQ(TextOf("RechargeLayer_Coins"), "13 000");
}

// Runs each test on four screens, two devices in two languages, so no check may rest on a caption
// in one language.
INSTANTIATE_TEST_SUITE_P(Screens, BagTest, kShopScreens, ScreenName);

}  // namespace
}  // namespace test
