#include "framework/tool/JxTool.h"
#include "tests/shop/cuewindows/CueWindowsTest.h"

using testing::Contains;

namespace test {
namespace {

constexpr int kStarter = 71, kPlainCue = 44, kChainCue = 70, kMaterial = 402;
constexpr char kUpgrade[] = "KEY_CUEINFOLAYER_UPGRADE";
constexpr char kLevelUpWait[] = "MODEAL_TAG_LOAD_STONECUE";

class CueDetailsTest : public CueWindowsTest {
 protected:
  // Counts by the picture a star shows now, so a star that has not yet turned yellow is left out.
  int YellowStars() {
    const auto& stars = Find("NAME_STAR_BG")->GetChildren();
    return static_cast<int>(
        std::ranges::count_if(stars, [](const auto& star) { return star->ShownPicture() == "gs_cue_star_y.png"; }));
  }
};

TEST_F(CueDetailsTest, TheStarterCuesFirstLevelIsFreeAndItsStarLands) {
  LogIn(R"({"coins": 1000})");
  CuesInfoLayer& window = OpenDetails(kStarter, TECHTYPE::Upgrade);
  Screenshot("details-starter-tour");
  EXPECT_TRUE(Sees("teach_head_spr"));
  EXPECT_FALSE(Find(Loc("KEY_PACKAGELAYER_SALE")));
  // The tour holds the player in the window: closing is barred until the first level-up has gone
  // through.
  EXPECT_FALSE(window.CloseButton().IsEnabled());
  // The starter cue has no sell button, so the level-up button stands alone in the middle of the
  // window.
  EXPECT_NEAR(Find(kUpgrade)->GetWorldBox().Center().x, window.Background().ToWorld({269.5F, 0}).x, 0.5);

  // Earlier sounds are forgotten here, so the count below covers this level-up alone.
  Speaker().ForgetPlayed();
  TapAndAwait(kUpgrade, kLevelUpWait, MPMSG::MsgId::UGC);
  // Gives the star time to land before the sound and the yellow stars are counted.
  RunSeconds(1.5F);
  EXPECT_EQ(Speaker().TimesPlayed("Sound.bundle/AttributeCue_Upgride.mp3"), 1);
  EXPECT_EQ(Item(kStarter).level, 1);
  EXPECT_EQ(BagOf(kStarter)["level"].asInt(), 1);
  EXPECT_EQ(Books()["coins"].asInt64(), 1000);
  // The level is free on both sides: neither the books nor the client may lose a coin.
  EXPECT_EQ(Coins(), 1000);
  EXPECT_TRUE(window.CloseButton().IsEnabled());
  EXPECT_FALSE(Find("teach_head_spr"));
  EXPECT_EQ(YellowStars(), 1);
  Screenshot("details-starter-level1");
}

TEST_F(CueDetailsTest, ALevelUpShortOfMaterialOffersTheShortfallAndThenGoesThrough) {
  LogIn(R"({"coins": 5000, "bag": {"44": {"count": 1, "durability": 50}}})");
  OpenDetails(kPlainCue);
  Screenshot("details-44-level0");
  EXPECT_TRUE(Sees("CUEINFO_MATERIAL_402"));
  // The toast is looked for soon after the tap, and the purchase dialog once things have settled.
  TapAndWait(kUpgrade, 0.3F);
  EXPECT_TRUE(Sees(Loc("KEY_CUESINFO_FRAGLEVETIP")));
  Settle();
  ASSERT_TRUE(Until("MODE_TAG_BUYFRAMENTLAYER"));
  // The level needs one piece of material and the bag has none, so the dialog offers exactly 1.
  EXPECT_EQ(Find<engine::Label>("BuyItemCount")->GetText(), "1");
  Screenshot("details-44-buy-material");

  const std::int64_t before = Coins();
  Tap("BTN_TAG_OK");
  Await([] { return UserDoc().GetUserPropCount(kMaterial) == 1; });
  // A level-up would have gone before the purchase, on the same connection.
  EXPECT_EQ(Requests(JournalLine("login", MPMSG::MsgId::UGC)), 0);
  Settle();
  // The price is measured from the coins spent, so the test does not depend on a fixed catalogue
  // price.
  const std::int64_t materialPrice = before - Coins();
  EXPECT_GT(materialPrice, 0);
  // The store beneath would close the dialog; here the player does.
  if (Find("MODE_TAG_BUYFRAMENTLAYER")) {
    Tap(Find("MODE_TAG_BUYFRAMENTLAYER")->FindDescendant(GSModalLayer::kCloseName));
    Settle();
  }
  TapAndAwait(kUpgrade, kLevelUpWait, MPMSG::MsgId::UGC);
  EXPECT_EQ(Item(kPlainCue).level, 1);
  EXPECT_EQ(UserDoc().GetUserPropCount(kMaterial), 0);
  // The level-up itself costs 400 coins on top of the material.
  EXPECT_EQ(Coins(), 5000 - materialPrice - 400);
  EXPECT_EQ(Coins(), Books()["coins"].asInt64());
  EXPECT_EQ(BagOf(kMaterial)["count"].asInt(), 0);
  EXPECT_EQ(BagOf(kPlainCue)["level"].asInt(), 1);
}

// Material that comes by another way while the window is open counts at once.
TEST_F(CueDetailsTest, TheMaterialsFollowTheNewerCounts) {
  LogIn(R"({"coins": 5000, "bag": {"44": {"count": 1, "durability": 50}}})");
  OpenDetails(kPlainCue);
  // Reads the second child of the material's row. A missing row or a child that is no label gives
  // "none", which fails the comparison instead of crashing.
  const auto owned = [this] {
    const engine::Node* material = Find("CUEINFO_MATERIAL_402");
    const auto* figure = material ? dynamic_cast<const engine::Label*>(material->GetChildren()[1].Get()) : nullptr;
    return figure ? figure->GetText() : "none";
  };
  EXPECT_EQ(owned(), "0");
  // The books change behind the client's back, and it learns of the material only through the
  // refresh on the next line.
  servers_.Books(me_.id, R"({"bag": {"44": {"count": 1, "durability": 50}, "402": {"count": 1}}})");
  GameData().UpdataUserProp();
  Await([] { return UserDoc().GetUserPropCount(kMaterial) == 1; });
  Settle();
  EXPECT_EQ(owned(), "1");
}

TEST_F(CueDetailsTest, TheMaterialsOkTouchedWhileTheClosedDialogLeavesBuysNothing) {
  LogIn(R"({"coins": 5000, "bag": {"44": {"count": 1, "durability": 50}}})");
  OpenDetails(kPlainCue);
  TapAndWait(kUpgrade, 0.3F);
  ASSERT_TRUE(Until("MODE_TAG_BUYFRAMENTLAYER"));
  Settle();
  auto* dialog = Find<ModalLayerEx>("MODE_TAG_BUYFRAMENTLAYER");
  // Both nodes are looked up before closing, because the second tap has to hit the button while
  // the dialog is still on its way out.
  const engine::Node* ok = Find("BTN_TAG_OK");
  ASSERT_TRUE(dialog && ok);
  Tap(dialog->FindDescendant(GSModalLayer::kCloseName));
  // The test has a point only during the hiding phase, so there must be no settling between the
  // two taps.
  ASSERT_TRUE(dialog->IsHiding());
  Tap(ok);
  // A purchase would have gone before this question, on the same connection.
  const StandIn::Mark asked = servers_.JournalMark();
  GameData().UpdataUserProp();
  Await([&] { return servers_.HasHad(JournalLine("login", MPMSG::MsgId::QPA), asked); });
  EXPECT_EQ(Requests(JournalLine("login", MPMSG::MsgId::BPT)), 0);
  EXPECT_EQ(Coins(), 5000);
}

TEST_F(CueDetailsTest, ARefusedLevelUpToastsAtOnceAndAnIgnoredOneAfterTenSeconds) {
  LogIn(R"({"coins": 50000, "bag": {"44": {"count": 1, "durability": 50}, "402": {"count": 5}}})");
  OpenDetails(kPlainCue);
  servers_.Set(R"({"refuse": {"4306": 5}})");
  TapAndAwait(kUpgrade, kLevelUpWait, MPMSG::MsgId::UGC);
  EXPECT_TRUE(Sees(Loc("KEY_CUESINFO_CUELEVEFAIL")));
  EXPECT_FALSE(ModalManager::getInstance()->GetModalLayer("MODEAL_TAG_LOAD_STONECUE"));
  RunSeconds(2);

  // The refusal is emptied in the same call, so the second level-up meets silence and not another
  // refusal.
  servers_.Set(R"({"refuse": {}, "ignore": [4306]})");
  const StandIn::Mark asked = servers_.JournalMark();
  Tap(kUpgrade);
  // The two runs stop at 9.5 and 10.5 seconds, on either side of the ten-second limit.
  RunSeconds(9.5F);
  EXPECT_FALSE(Find(Loc("KEY_CUESINFO_TIMEOUT")));
  RunSeconds(1);
  EXPECT_TRUE(Sees(Loc("KEY_CUESINFO_TIMEOUT")));
  // The servers had the level-up and let it be: unchanged books mean nothing until it has reached them.
  Await([&] { return servers_.HasHad(JournalLine("login", MPMSG::MsgId::UGC), asked); });
  EXPECT_EQ(BagOf(kPlainCue)["level"].asInt(), 0);
  // A level-up that failed must not use up any of the five pieces.
  EXPECT_EQ(BagOf(kMaterial)["count"].asInt(), 5);
  EXPECT_EQ(Item(kPlainCue).level, 0);
}

TEST_F(CueDetailsTest, ARiseTurnsCue70IntoItsTargetAndLeadsToTheSkins) {
  LogIn(R"({"coins": 200000, "bag": {"70": {"count": 1, "level": 5, "rentEnd": 4102444800}, "402": {"count": 20}}})");
  CuesInfoLayer& window = OpenDetails(kChainCue);
  // The target comes from the game data and is read before the rise, since the window changes its
  // cue afterwards.
  const int target = GameData().GetPropInfo(kChainCue)->riseTarget;
  Screenshot("details-70-top");
  EXPECT_TRUE(Sees("KEY_CUEINFOLAYER_LEVEUP"));
  EXPECT_TRUE(Sees("KEY_PREVIEWCUE_TITLE"));

  Speaker().ForgetPlayed();
  Tap("KEY_CUEINFOLAYER_LEVEUP");
  // The waiting layer goes when the answer is in, and the animation is looked at shortly after
  // that.
  Await([] { return ModalManager::getInstance()->GetModalLayer("MODEAL_TAG_LOAD_RISECUE") == nullptr; });
  RunSeconds(0.3F);
  EXPECT_EQ(Speaker().TimesPlayed("Sound.bundle/shoprisecue.mp3"), 1);
  Screenshot("details-rise-animation");
  RunSeconds(2);
  // The same window goes on with the new cue, so the reference taken at the start stays in use.
  EXPECT_EQ(window.GetCueId(), target);
  EXPECT_TRUE(Sees(JxTool::GetPropShowName(target)));
  EXPECT_TRUE(Books()["bag"].isMember(std::to_string(target)));
  EXPECT_EQ(Item(target).count, 1);
  EXPECT_FALSE(Find("RISE_PLIST"));
  // The first grade-6 cue leads to its skins.
  EXPECT_EQ(window.GetTeachType(), TECHTYPE::ChangeSkin);
  Screenshot("details-skin-tour");
  TapAndWait("KEY_CUEINFOLAYER_ADJUSTCUE");
  ASSERT_NE(Opened<ADJustLayer>(), nullptr);
  EXPECT_TRUE(Sees("teach_tip_bg"));
  TapAndWait("ADJUST_SKIN_PANEL");
  ASSERT_NE(Opened<ChangeCueSkin>(), nullptr);
  // Reaching the skin chooser ends the tour, so it is no longer pending.
  EXPECT_FALSE(CuesInfoLayer::IsHaveSkinTech());
}

TEST_F(CueDetailsTest, ACueAtTheTopOfItsChainShowsTheFullBannerAndSellsFromTheMiddle) {
  LogIn(R"({"coins": 5000, "bag": {"44": {"count": 1, "level": 5, "durability": 50}}})");
  CuesInfoLayer& window = OpenDetails(kPlainCue);
  Screenshot("details-44-full");
  EXPECT_TRUE(Sees("shop_titlefull_en.png"));
  EXPECT_FALSE(Find(Loc("KEY_CUEINFO_LEVEUPTIP")));
  EXPECT_FALSE(Find(kUpgrade));
  EXPECT_FALSE(Find("KEY_CUEINFOLAYER_LEVEUP"));
  EXPECT_FALSE(Find("CUEINFO_MATERIALS"));
  // A value with a '>' would promise a next level, and at the top there is none.
  EXPECT_EQ(Find<engine::Label>("CUEINFO_VALUE_0")->GetText().find('>'), std::string::npos);
  EXPECT_NEAR(Find("KEY_PACKAGELAYER_SALE")->GetWorldBox().Center().x, window.Background().ToWorld({269.5F, 0}).x, 0.5);
}

}  // namespace
}  // namespace test
