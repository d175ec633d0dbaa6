// The shop's windows as a player sees them: no caption runs past its button, and what lies on a row keeps clear of
// the others.
#include "data/SystemData.h"
#include "engine/console/Captions.h"
#include "engine/render/Image.h"
#include "framework/tool/JxTool.h"
#include "shop/bag/PackageLayer.h"
#include "shop/recharge/RechargeLayer.h"
#include "shop/store/GameStoreLayer.h"
#include "shop/unlock/UnLockCueLayer.h"
#include "tests/shop/windows/ShopWindowTest.h"

namespace test {
namespace {

class ShopLooksTest : public ShopWindowTest {
 protected:
  static std::int64_t ExperienceOfLevel(int level) {
    std::int64_t experience = 0;
    while (JxTool::GetLevelByExp_Net(experience) < level) experience += 10;
    return experience;
  }
  void OpenStore(std::vector<GAMESTOREFACE> tabs, GAMESTOREFACE face) {
    Modals().AddModalLayer(GameStoreLayer::create(std::move(tabs), face, false), GameStoreLayer::kTag);
    RunSeconds(1);
  }
  // The world box of a visible node, or an empty one.
  engine::Rect BoxOf(std::string_view name) {
    auto* node = Find<engine::Node>(name);
    return node ? node->GetWorldBox() : engine::Rect();
  }
  void ExpectNoCrampedCaptions(std::string_view window) { EXPECT_EQ(engine::DescribeCrampedCaptions(), "") << window; }
};

TEST_P(ShopLooksTest, TheStoresRowsKeepTheirPartsApart) {
  LogIn(R"({"coins": 50000, "experience": 0, "bag": {"71": {"count": 1, "level": 1, "durability": 50}}})");
  OpenStore({kStoreCoinCues, kStoreGemCues, kStoreMyCues, kStoreTables, kStoreItems}, kStoreCoinCues);
  Shot("looks-store-coins");
  ExpectNoCrampedCaptions("coin cues");
  EXPECT_GT(BoxOf("RechargeLayer_Title_Bg").height, 0);
  Tap("GameStoreTab_3");
  Settle();
  Shot("looks-store-gems");
  ExpectNoCrampedCaptions("gem cues");
  Tap("GameStoreTab_5");
  Settle();
  Shot("looks-store-tables");
  ExpectNoCrampedCaptions("tables");
}

// A locked cue shows its lock and level alone on its button, with no price or "Buy" showing through.
TEST_P(ShopLooksTest, ALockedCueShowsOnlyItsLockOnItsButton) {
  LogIn(R"({"coins": 50000, "experience": 0, "bag": {"71": {"count": 1, "level": 1, "durability": 50}}})");
  OpenStore({kStoreCoinCues}, kStoreCoinCues);
  constexpr int kLocked = 44;  // Unlocked at level 2.
  auto* button = Find<MenuItemSpriteEx>(FormatText("StoreRowButton_%d", kLocked));
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_TRUE(Sees("Lv.02"));
  EXPECT_FALSE(button->GetCaption(engine::MenuItem::State::Disabled)->IsVisible());
  EXPECT_FALSE(button->FindChild("StorePrice")->IsVisible());
  // An open one keeps both.
  auto* open = Find<MenuItemSpriteEx>("StoreRowButton_42");
  ASSERT_TRUE(open);
  EXPECT_TRUE(open->GetCaption()->IsVisible());
  EXPECT_TRUE(open->FindChild("StorePrice")->IsVisible());
}

// A first visit that leads the player to upgrade the starter cue leaves my cues' tab looking chosen.
TEST_P(ShopLooksTest, TheChosenTabKeepsItsLookAfterTheGuidedVisit) {
  LogIn(R"({"coins": 5000, "experience": 0, "bag": {"71": {"count": 1, "level": 0, "durability": 50}}})");
  OpenStore({kStoreCoinCues, kStoreGemCues, kStoreMyCues, kStoreTables, kStoreItems}, GAMESTOREFACE(0));
  auto* tab = Find<engine::MenuItem>("GameStoreTab_4");
  ASSERT_TRUE(tab);
  ASSERT_TRUE(Sees("teacher_tip_title"));
  const engine::Rect row = BoxOf("StoreRowButton_71");
  Tap(engine::Vec2(300, row.Center().y));
  RunSeconds(1);
  ASSERT_NE(Modals().GetModalLayer(GameStoreLayer::kDetailsTag), nullptr);
  Modals().DelModalLayer(GameStoreLayer::kDetailsTag);
  RunSeconds(0.5f);
  Shot("looks-store-after-guide");
  EXPECT_TRUE(tab->IsEnabled());
  EXPECT_TRUE(tab->IsSelected());
  EXPECT_TRUE(tab->GetImage(engine::MenuItem::State::Selected)->IsVisible());
  EXPECT_FALSE(tab->GetImage(engine::MenuItem::State::Normal)->IsVisible());
}

TEST_P(ShopLooksTest, TheBagsCountsStayOnTheirSlots) {
  LogIn(R"({"coins": 1000, "experience": 100, "bag": {"701": {"count": 2}, "702": {"count": 15},
            "703": {"count": 100}}})");
  Modals().AddModalLayer(engine::Create<PackageLayer>(), PackageLayer::kTag);
  RunSeconds(1);
  Shot("looks-bag");
  ExpectNoCrampedCaptions("bag");
}

TEST_P(ShopLooksTest, TheUnlockedCuesButtonsLeaveTheirAttributesClear) {
  LogIn(fmt::format(R"({{"coins": 50000, "experience": {}}})", ExperienceOfLevel(5)));
  ASSERT_FALSE(GameData().GetLvUnlockCue(5).empty());
  UnLockCueLayer::ShowUnLockCueLayer();
  RunSeconds(1.5f);
  Shot("looks-unlocked");
  ExpectNoCrampedCaptions("unlocked cues");
  for (const int cue : GameData().GetLvUnlockCue(5)) {
    auto* button = Find<MenuItemSpriteEx>(FormatText("UnlockCueButton_%d", cue));
    ASSERT_TRUE(button) << cue;
    const engine::Rect face = button->GetImage(engine::MenuItem::State::Normal)->GetWorldBox().Grown(-0.5f, -0.5f);
    const engine::Rect attributes = BoxOf(FormatText("UnlockCueAttributes_%d", cue));
    ASSERT_GT(attributes.width, 0) << cue;
    EXPECT_FALSE(face.Intersects(attributes)) << cue;
  }
}

// The list stands over a window of the stack, as over the result of the game that brought the level: what shows of
// that window around it is dimmed, as a window is above another.
TEST_P(ShopLooksTest, TheUnlockedCuesDimTheWindowBeneathThem) {
  LogIn(fmt::format(R"({{"coins": 50000, "experience": {}}})", ExperienceOfLevel(5)));
  RechargeLayer::ShowRechargeLayer(RECHARGETYPE_COIN, false);
  Await([this] { return Find("RechargeLayer_Buy_0") != nullptr; });
  Settle();
  const engine::Size screen = engine::DesignSize();
  const engine::Vec2 corners[] = {{8, screen.height - 8}, {screen.width - 8, screen.height - 8}, {8, 8}};
  const engine::Image before = Capture();
  UnLockCueLayer::ShowUnLockCueLayer();
  RunSeconds(1.5f);
  Shot("looks-unlocked-over-a-window");
  ExpectNoCrampedCaptions("unlocked cues over a window");
  const engine::Image after = Capture();
  for (const engine::Vec2 corner : corners) {
    const engine::Color was = PixelAt(before, corner), is = PixelAt(after, corner);
    EXPECT_LT(is.r + is.g + is.b, (was.r + was.g + was.b) * 3 / 4 + 3) << corner.x << ", " << corner.y;
  }
}

// The badge's word reads right over a pack that gives more and over an offer sold for less.
TEST_P(ShopLooksTest, TheDiscountBadgesOfPacksAndOffers) {
  LogIn(R"({"coins": 5000, "experience": 3500, "bag": {"71": {"count": 1, "level": 1, "durability": 50}}})");
  OpenStore({kStoreOffers}, kStoreOffers);
  Shot("looks-store-offers");
  ExpectNoCrampedCaptions("offers");
  EXPECT_TRUE(Sees(Loc("KEY_GAMESTORE_DISCOUNT")));
  Modals().DelModalLayer(GameStoreLayer::kTag);
  RechargeLayer::ShowRechargeLayer(RECHARGETYPE_COIN, false);
  Await([this] { return Find("RechargeLayer_Buy_0") != nullptr; });
  Settle();
  Shot("looks-recharge");
  ExpectNoCrampedCaptions("recharge");
  EXPECT_TRUE(Sees(Loc("KEY_GAMESTORE_DISCOUNT")));
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopLooksTest, kShopScreens, ScreenName);

}  // namespace
}  // namespace test
