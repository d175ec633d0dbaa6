/*
 * Tests the recharge window through its own entry point, ShowRechargeLayer: the two lists of
 * packs, a payment that succeeds, one that is cancelled and a touch that comes too late. A
 * purchase puts up a waiting dialog while it runs, and the tests follow that dialog as well as the
 * balance. Each starts from 5 000 coins and 30 gems.
 */
#include "data/SystemData.h"
#include "framework/base/Deployment.h"
#include "shop/recharge/RechargeLayer.h"
#include "tests/shop/windows/ShopWindowTest.h"

namespace test {
namespace {

constexpr char kOrderDialog[] = "MODEAL_TAG_LOAD_GETORDER";

class RechargeTest : public ShopWindowTest {
 protected:
  // The gems are prop 403 in the bag, while the coins are a figure of their own.
  RechargeTest() { LogIn(R"({"coins": 5000, "experience": 100, "bag": {"403": {"count": 30}}})"); }

  void Open(RECHARGETYPE type, bool lacking) {
    RechargeLayer::ShowRechargeLayer(type, lacking);
    // The rows may come after the window itself, so the first buy button tells when the list is
    // ready.
    Await([this] { return Find("RechargeLayer_Buy_0") != nullptr; });
    Settle();
  }
  RechargeLayer* Window() { return Modals().Find<RechargeLayer>(RechargeLayer::kTag); }
};

TEST_P(RechargeTest, ListsThePacksOfEitherCurrencyWithTheBalances) {
  Open(RECHARGETYPE_COIN, true);
  Shot("recharge-coins");
  EXPECT_TRUE(Sees(Loc("KEY_RECHAGER_COINNOTFULL")));
  EXPECT_EQ(TextOf("RechargeLayer_Coins"), "5 000");
  EXPECT_EQ(TextOf("RechargeLayer_Gems"), "30");
  ASSERT_EQ(Window()->GetShownPacks().size(), GameData().GetPayList(GameMoneyType::Coins).size());
  EXPECT_TRUE(Sees(Loc("KEY_RECHARGE_COINTITLE")));
  EXPECT_TRUE(Sees("12 000"));
  // No badge without a bonus; the second pack gives 10 % more.
  const auto badges = [this](int row) {
    // The badge has the same name in either row, so it is searched for below its own row.
    return Find<engine::Node>(FormatText("RechargeLayer_Row_%d", row))->FindDescendant<engine::Node>("Shop_Sale_Bg");
  };
  EXPECT_FALSE(badges(0)->IsVisible());
  EXPECT_TRUE(badges(1)->IsVisible());
  EXPECT_TRUE(Sees("10%"));

  Tap("RechargeLayer_btGem");
  Settle();
  Shot("recharge-gems");
  EXPECT_EQ(Window()->GetRechargeType(), RECHARGETYPE_GEM);
  EXPECT_TRUE(Sees(Loc("KEY_RECHARGE_GEMTITLE")));
  EXPECT_EQ(Window()->GetShownPacks().front().amount, 100U);

  // A second opening replaces the first at once, on the list it asks for.
  const engine::Weak<RechargeLayer> first = Window();
  RechargeLayer::ShowRechargeLayer(RECHARGETYPE_COIN, false);
  // The replaced window may be freed already or merely be out of the scene; either will do.
  EXPECT_FALSE(first.Get() && first.Get()->GetParent());
  EXPECT_EQ(Window()->GetRechargeType(), RECHARGETYPE_COIN);
  Settle();
  Tap("Common_Bt_Back_Normal.png");
  Settle();
  EXPECT_FALSE(Window());
}

TEST_P(RechargeTest, APaidPackRaisesTheBalanceAndACancelledOneDoesNot) {
  Open(RECHARGETYPE_COIN, false);
  // 5 000 and the pack's 12 000 make 17 000.
  Tap("RechargeLayer_Buy_0");
  // The coins may come before the payment's dialog has gone, which would take the next touch.
  Await([this] { return TextOf("RechargeLayer_Coins") == "17 000" && !Modals().GetModalLayer(kOrderDialog); });
  EXPECT_EQ(UserDoc().getuserInfo().coins, 17000);
  Settle();
  Shot("recharge-paid");

  // Set after the first purchase, so that only the second is cancelled. Its dialog still appears,
  // then goes without any coins.
  Deployment::Set("device.billing", "cancel");
  Tap("RechargeLayer_Buy_1");
  ASSERT_TRUE(Modals().GetModalLayer(kOrderDialog));
  Await([] { return !Modals().GetModalLayer(kOrderDialog); });
  Settle();
  EXPECT_EQ(TextOf("RechargeLayer_Coins"), "17 000");
  EXPECT_EQ(UserDoc().getuserInfo().coins, 17000);
}

TEST_P(RechargeTest, APackTouchedWhileTheClosedWindowLeavesIsNotPaidFor) {
  Open(RECHARGETYPE_COIN, false);
  // Window and button are looked up before closing, because the late touch needs the button of a
  // window that is already on its way out.
  RechargeLayer* window = Window();
  const engine::Node* pack = Find("RechargeLayer_Buy_0");
  ASSERT_NE(pack, nullptr);
  Tap("Common_Bt_Back_Normal.png");
  ASSERT_TRUE(window->IsHiding());
  Tap(pack);
  EXPECT_FALSE(Modals().GetModalLayer(kOrderDialog));
  // Waits for the window to leave the scene and a second more, so that a payment started by the
  // touch would have time to show in the coins.
  Await([] { return engine::RunningScene()->FindChild(RechargeLayer::kTag) == nullptr; });
  RunSeconds(1);
  EXPECT_EQ(UserDoc().getuserInfo().coins, 5000);
}

INSTANTIATE_TEST_SUITE_P(Screens, RechargeTest, kShopScreens, ScreenName);

}  // namespace
}  // namespace test
