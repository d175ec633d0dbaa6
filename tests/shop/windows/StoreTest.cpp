#include "data/SystemData.h"
#include "net/messages/CatalogueMessages.h"
#include "shop/store/GameStoreLayer.h"
#include "tests/shop/windows/ShopWindowTest.h"

namespace test {
namespace {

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

INSTANTIATE_TEST_SUITE_P(Screens, StoreTest, kShopScreens, ScreenName);

}  // namespace
}  // namespace test
