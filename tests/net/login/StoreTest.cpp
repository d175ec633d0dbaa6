/*
 * Makes purchases, repairs, upgrades and sales and checks that the game and the server end up with
 * the same account. After a deal the player's coins and props are compared with the server's
 * books, so a price or count that one side works out differently shows at once. Payments with real
 * money run through the server's web side or through a platform that the test plays itself. There
 * the timing counts, since an answer may come long after the order.
 */
#include "framework/config/Shortcuts.h"
#include "framework/platform/PlatformBase.h"
#include "tests/net/login/LoginServerTest.h"

namespace {

class LoginStore : public LoginServerTest {
 protected:
  void ExpectSameBooks() {
    const Json::Value books = servers_.Books(Player().userId);
    EXPECT_EQ(Player().coins, books["coins"].asInt64());
    for (const auto& [id, type] : GameData().GetAllProps()) {
      if (id < 0) continue;
      // A prop that is missing on the server reads as null, which converts to 0 and false. It
      // therefore equals the empty record used below when the game holds none either.
      const Json::Value& theirs = books["bag"][std::to_string(id)];
      const MPMSG::UserItemInfo* held = UserDoc().GetUserPropInfo(id);
      const MPMSG::UserItemInfo ours = held ? *held : MPMSG::UserItemInfo{};
      EXPECT_EQ(std::tuple(ours.count, ours.level, ours.durability, ours.risen),
                std::tuple(theirs["count"].asInt(), theirs["level"].asInt(), theirs["durability"].asInt(),
                           theirs["risen"].asBool()))
          << id;
      // Each side reads its own clock.
      EXPECT_NEAR(ours.rentEnd, theirs["rentEnd"].asInt64(), 600) << id;
    }
  }

  // Waits for the named result before comparing, because the two accounts agree again only when
  // the answer has been handled. The request itself has to report that it was sent.
  void Deal(const std::string& result, const std::function<bool()>& request) {
    const Json::Value answer = json::Parse(Answer("Notification_" + result, [&] { EXPECT_TRUE(request()); }));
    SCOPED_TRACE(result + answer.toStyledString());
    // Some results carry "code" and others "msgCode". The second is used when the first is absent,
    // and 0 means success.
    EXPECT_EQ(answer.get("code", answer["msgCode"]), 0);
    ExpectSameBooks();
  }

  SystemData& data_ = GameData();
};

TEST_F(LoginStore, EveryDealChangesBothBooksAlike) {
  LogIn(R"({"coins": 900000, "experience": 900000, "bag": {"71": {"count": 1, "durability": 500},
            "403": {"count": 5000}, "701": {"count": 12}, "703": {"count": 10}, "704": {"count": 10}}})");
  // The deals build on one another, so their order matters: cue 58, for one, is bought here, then
  // repaired, levelled up and finally sold. The last argument chooses between coins (true) and
  // gems (false).
  Deal("CoinResult", [&] { return data_.ServerBuyProp(42, 1, true); });
  Deal("CoinResult", [&] { return data_.ServerBuyProp(402, 60, true); });
  Deal("GemResult", [&] { return data_.ServerBuyProp(58, 3, false); });
  Deal("GemResult", [&] { return data_.ServerBuyProp(251, 2, false); });
  Deal("GemResult", [&] { return data_.ServerBuyProp(251, 1, false); });
  Deal("GemResult", [&] { return data_.ServerBuyProp(426, 1, false); });
  data_.LmUseProp(42, 1);
  Deal("CueRepairResult", [&] { return data_.ServerRepairProp(42, 1, true); });
  Deal("CueRepairResult", [&] { return data_.ServerRepairProp(58, 2, false); });
  for (const int cue : {71, 71, 58, 42, 42, 42, 42, 42}) Deal("CueLvUpResult", [&] { return data_.LmLvUpCue(cue); });
  Deal("CueRiseResult", [&] { return data_.LmRiseCue(42); });
  for (const int id : {701, 703, 704}) Deal("SynFlagResult", [&] { return data_.LmSynFlagProp(id); });
  for (const int offer : {1, 3}) Deal("LimitResult", [&] { return data_.LmBuyLimitProp(offer, 2); });
  Deal("SellResult", [&] { return data_.LmSellProp(701, 2); });
  // 500 is also what the low 32 bits of the larger stake below amount to, so a shortened stake
  // would look just like this one.
  Deal("MiniResult", [&] { return data_.LmStartMiniGame(MPMSG::MiniGameKind::Claw, 500); });
  // The message holds 32 bits of the stake: a larger one is refused rather than sent as another.
  EXPECT_FALSE(data_.LmStartMiniGame(MPMSG::MiniGameKind::Claw, (std::uint64_t{1} << 32) + 500));

  // Quoted while the cue is still held. The sale has to pay exactly this price.
  const std::int64_t promised = Player().coins + data_.GetCueSellPrice(58);
  Deal("SellResult", [&] { return data_.LmSellProp(58, 1); });
  EXPECT_EQ(Player().coins, promised);
}

TEST_F(LoginStore, ARefusalChangesNothingAndTheSubsidyHelpsOut) {
  LogIn(R"({"coins": 10})");
  // Ten coins do not buy the cue. The refusal arrives as an ordinary result with a code other than
  // 0, and the books are compared after the subsidy.
  const Json::Value refusal = json::Parse(Answer("Notification_CoinResult", [&] { data_.ServerBuyProp(42, 1, true); }));
  EXPECT_NE(refusal["code"], 0);
  EXPECT_EQ(Answer("Notification_GetSubsidy", [&] { data_.LmGetSubsidy(); }), "500");
  ExpectSameBooks();
}

TEST_F(LoginStore, APaidPackIsCreditedAndAFailedOrderEndsTheWait) {
  LogIn();
  // The packs are known only after this list has arrived, so it comes before any payment.
  Answer("LAYERMSG_GETPAYLIST", [&] { data_.WebGetPayInfo(); });
  const PayItemInfo pack = data_.GetPayList(GameMoneyType::Coins).at(1);
  EXPECT_EQ(Answer("Pay_Item_Success", [&] { data_.PayGameCurrency(pack); }), pack.billingPoint);
  EXPECT_TRUE(Until(Loc("KEY_TIP_BUY_SUCCESS")));
  // The success notice may precede the message that credits the coins. This waits for both.
  Sync();
  EXPECT_EQ(Player().coins, 3000 + 39600);

  servers_.Set(R"({"failWeb": ["makeorder_mobile"]})");
  // Still true, since the order fails only later, on the server. The player then gets a message,
  // and the waiting window has to be gone.
  EXPECT_TRUE(data_.PayGameCurrency(pack));
  EXPECT_TRUE(Until(Loc("KEY_RECHAGEGEM_PURCHASEEERR")));
  EXPECT_EQ(Modals().getModalCount(), 0);
  ExpectSameBooks();
}

// Sells the packs itself, and answers when the test says so.
struct OwnPlatform : PlatformBase {
  std::optional<Order> order;
  PayCallback answer;

  OwnPlatform() { Port<PlatformBase>::Wire(this); }
  // Takes itself out of the port, as it lives in the test's own scope and must not be called after
  // that.
  ~OwnPlatform() override { Port<PlatformBase>::Wire(nullptr); }
  bool PlatformHavePay() override { return true; }
  // Keeps the callback instead of calling it, so the test decides when, and with which code, the
  // payment ends.
  bool PlatformBuyProp(PayCallback callback, const Order& placed) override {
    answer = std::move(callback);
    order = placed;
    return true;
  }
};

TEST_F(LoginStore, APlatformsFailedPaymentIsNotTakenForTheSuccessOfTheNext) {
  LogIn();
  Answer("LAYERMSG_GETPAYLIST", [&] { data_.WebGetPayInfo(); });
  const PayItemInfo pack = data_.GetPayList(GameMoneyType::Gems).at(0);
  // A reference, so it also shows the notifications that arrive later.
  const auto& successes = Heard("Pay_Item_Success");
  OwnPlatform platform;
  const auto order = [&] {
    // Clears the previous order, or the wait below would end at once on the old one.
    platform.order.reset();
    return data_.PayGameCurrency(pack) && RunUntil([&] { return platform.order.has_value(); });
  };
  ASSERT_TRUE(order());
  platform.answer("3001");
  ASSERT_TRUE(order());
  // Leaves time for a belated reaction to the first order's failure. It must not be credited to
  // the second, which is still open.
  RushSeconds(4);
  EXPECT_THAT(successes, testing::IsEmpty());

  EXPECT_EQ(platform.order->product, fmt::format("Gem {}", pack.packCount));
  // Index 1 is the second order: the failed one keeps its place in the server's books.
  EXPECT_EQ(platform.order->orderId, servers_.Books(Player().userId)["orders"][1]["id"].asString());
  platform.answer("9000");
  RushSeconds(4);
  EXPECT_THAT(successes, testing::ElementsAre(pack.billingPoint));
}

}  // namespace
