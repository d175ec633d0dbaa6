#include "data/SystemData.h"
#include "engine/services/Settings.h"
#include "net/messages/CatalogueMessages.h"
#include "shop/cues/CuesInfoLayer.h"
#include "shop/store/GameStoreLayer.h"
#include "tests/shop/windows/ShopWindowTest.h"

namespace test {
namespace {

constexpr int kRisenInto = 103;
// Coin cues owned beside the starter, the free and the rising cue.
constexpr int kOneScreen = 1, kScreenAndAHalf = 3, kThreeScreens = 9;

class StoreTest : public ShopWindowTest {
 protected:
  // The offers as the login server last sent them.
  static std::vector<MPMSG::PropDiscount> Offers() {
    std::vector<MPMSG::PropDiscount> offers;
    for (const std::uint16_t id : GameData().GetStoreLists().offers) offers.push_back(*GameData().GetLimitPropInfo(id));
    return offers;
  }
  void SendOffers(const std::vector<MPMSG::PropDiscount>& offers) {
    ASSERT_EQ(servers_.Inject(me_.id, "login", Encode(MPMSG::MsgRDC{offers})), 1);
  }
};

// A store opened before the day's offers have come fills its list when they come, and empties it when they go.
TEST_P(StoreTest, OffersThatComeAfterTheWindowFillItsList) {
  LogIn(R"({"coins": 5000, "experience": 3500, "bag": {"71": {"count": 1, "level": 1}}})");
  const auto offers = Offers();
  ASSERT_FALSE(offers.empty());
  SendOffers({});
  Await([] { return GameData().GetStoreLists().offers.empty(); });
  ModalManager::getInstance()->AddModalLayer(
      GameStoreLayer::create({kStoreOffers, kStoreCoinCues}, kStoreOffers, false), GameStoreLayer::kTag);
  RunSeconds(1);
  const std::string row = FormatText("StoreRowButton_%d", offers.front().offerId);
  EXPECT_FALSE(Find<engine::Node>(row));

  SendOffers(offers);
  Await([&] { return Find<engine::Node>(row) != nullptr; });
  Settle();
  EXPECT_TRUE(Sees(row));

  SendOffers({});
  Await([&] { return Find<engine::Node>(row) == nullptr; });
}

// A row that stays on its tab still follows the player's newer count of its item.
TEST_P(StoreTest, ARowFollowsTheNewerCountOfItsItem) {
  LogIn(R"({"coins": 5000, "experience": 3500, "bag": {"71": {"count": 1, "level": 1}, "402": {"count": 3}}})");
  ModalManager::getInstance()->AddModalLayer(GameStoreLayer::create({kStoreCoinCues, kStoreItems}, kStoreItems, false),
                                             GameStoreLayer::kTag);
  RunSeconds(1);
  // The figure beside "Owned:" on the row of the item's button.
  const auto owned = [this] {
    const engine::Node* row = Find<engine::Node>("StoreRowButton_402");
    while (row && row->GetName() != "StoreRowBg") row = row->GetParent();
    std::function<std::string(const engine::Node&)> figure = [&](const engine::Node& node) -> std::string {
      for (const auto& child : node.GetChildren()) {
        const auto* caption = dynamic_cast<const engine::Label*>(child.Get());
        if (caption && caption->GetText() == Loc("KEY_GAMESTORE_READYHAVE"))
          return dynamic_cast<const engine::Label&>(*node.GetChildren().back()).GetText();
        if (std::string found = figure(*child); !found.empty()) return found;
      }
      return "";
    };
    return row ? figure(*row) : "no row";
  };
  EXPECT_EQ(owned(), "3");

  servers_.Books(me_.id, R"({"bag": {"71": {"count": 1, "level": 1}, "402": {"count": 7}}})");
  GameData().UpdataUserProp();
  Await([] { return UserDoc().GetUserPropCount(402) == 7; });
  Settle();
  EXPECT_EQ(owned(), "7");
}

// After a rise the store shows the new cue, whether my cues fill the list once, one and a half times or three times.
TEST_P(StoreTest, ARisenCueIsShownHoweverLongMyCuesAre) {
  LogIn(R"({"coins": 50000, "experience": 5000})");
  // The skins' first lesson, which would hold the details window open, is over.
  engine::Settings::Get().Save(fmt::format("CHANGE_SKIN_TECH_{}", me_.id), true);
  const struct {
    int moreCues;
    float least, most;  // The rows' height against the list's.
  } cases[] = {{kOneScreen, 1, 1.35F}, {kScreenAndAHalf, 1.35F, 1.8F}, {kThreeScreens, 2.6F, 3.6F}};
  for (const auto& c : cases) {
    std::string bag = R"("71": {"count": 1, "level": 1, "durability": 50}, "402": {"count": 9},
                         "70": {"count": 1, "level": 5, "rentEnd": 4102444800})";
    for (int cue = 42; cue < 42 + c.moreCues; ++cue)
      bag += fmt::format(R"(, "{}": {{"count": 1, "durability": 50}})", cue);
    servers_.Books(me_.id, "{\"bag\": {" + bag + "}}");
    GameData().UpdataUserProp();
    Await([&] {
      return UserDoc().GetUserHaveProp(70) && !UserDoc().GetUserHaveProp(kRisenInto) &&
             UserDoc().GetUserCueList().size() == static_cast<std::size_t>(c.moreCues) + 3;
    });
    ModalManager::getInstance()->AddModalLayer(GameStoreLayer::create({kStoreMyCues}, kStoreMyCues, false),
                                               GameStoreLayer::kTag);
    RunSeconds(1);
    auto* list = Find<engine::TableView>("GameStoreList");
    ASSERT_TRUE(list);
    const float screens = list->GetInnerSize().height / list->GetContentSize().height;
    EXPECT_GE(screens, c.least) << c.moreCues;
    EXPECT_LE(screens, c.most) << c.moreCues;

    ModalManager::getInstance()->AddModalLayer(CuesInfoLayer::create(70, TECHTYPE::None), CuesInfoLayer::kTag);
    RunSeconds(1);
    const std::size_t sent = servers_.Journal().size();
    Tap("KEY_CUEINFOLAYER_LEVEUP");
    Await([&] {
      return servers_.Journal().size() > sent && UserDoc().GetUserHaveProp(kRisenInto) &&
             !ModalManager::getInstance()->GetModalLayer("MODEAL_TAG_LOAD_RISECUE");
    });
    RunSeconds(2);
    Tap(GSModalLayer::kCloseName);
    RunSeconds(1);
    ASSERT_EQ(ModalManager::getInstance()->GetModalLayer(CuesInfoLayer::kTag), nullptr);
    Shot(fmt::format("store-risen-{}", c.moreCues));
    auto* row = Find<engine::Node>(FormatText("StoreRowButton_%d", kRisenInto));
    ASSERT_TRUE(row) << c.moreCues;
    EXPECT_TRUE(list->GetWorldBox().Contains(row->GetWorldBox().Center())) << c.moreCues;
    ModalManager::getInstance()->DelModalLayer(GameStoreLayer::kTag);
    RunSeconds(0.5F);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, StoreTest, kShopScreens, ScreenName);

}  // namespace
}  // namespace test
