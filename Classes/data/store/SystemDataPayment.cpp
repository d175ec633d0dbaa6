// Packs for real money: the price list, the order, and the end of the payment.
#include <charconv>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/ChampionScriptPort.h"
#include "data/system/WallClock.h"
#include "data/system/WebAddress.h"
#include "engine/core/Log.h"
#include "framework/base/Port.h"
#include "framework/config/Shortcuts.h"
#include "framework/platform/PlatformBase.h"
#include "framework/platform/Utility.h"
#include "framework/tool/TextTool.h"
#include "framework/ui/dialogs/LoadDlg.h"
#include "framework/ui/dialogs/TipDlg.h"
#include "framework/ui/modal/ModalManager.h"
#include "net/login/LoginSocket.h"

namespace {

// A mark goes out with a web request and comes back to USHttpRequestWeb with the reply, where it
// selects the handler.
constexpr char kPayListMark[] = "WebGetPayInfo";
constexpr char kPlatformOrderMark[] = "Mark_PlatformOrder";
constexpr char kStoreOrderMark[] = "Mark_GoogleOrder";
constexpr char kOrderDialog[] = "MODEAL_TAG_LOAD_GETORDER";
// While this timer exists, a payment's result is waiting for PayBackToGame.
constexpr char kSettleTimer[] = "payment";
constexpr char kStoreUser[] = "google_mkq_world";
constexpr int kStoreType = 138;
// Gives the server time to credit the pack.
constexpr float kSettleSeconds = 3;

// OnOrder appends the order's count: 60 gems are "Gem 60" for the platform and "g_gem_60" for the
// store.
std::string ProductPrefix(GameMoneyType type, bool throughPlatform) {
  switch (type) {
    case GameMoneyType::Gems:
      return throughPlatform ? "Gem " : "g_gem_";
    case GameMoneyType::Coins:
      return throughPlatform ? "Coin " : "g_coin_";
    case GameMoneyType::Chips:
      return throughPlatform ? "BankNote " : "g_banknote_";
  }
  return {};
}

// An empty text means success, which both an empty result and "9000" give. "3001" has a message of
// its own, and everything else, also OnOrder's "Order Error!!", becomes the general purchase
// error.
std::string ErrorText(const std::string& result) {
  if (result.empty() || result == "9000") return {};
  return Loc(result == "3001" ? "KEY_RECHAGEGEM_CONNECTERR" : "KEY_RECHAGEGEM_PURCHASEEERR");
}

const char* ReportedCurrency() {
  switch (GameConfig::getInstance()->getappLanguage()) {
    case Language::SimplifiedChinese:
      return "CNY";
    case Language::TraditionalChinese:
      return "TWD";
    default:
      return "USD";
  }
}

// The time is passed in so that the start and the finish of one payment are reported with the same
// order time.
PayEvent EventOf(const PayItemInfo& pack, std::int64_t orderTime) {
  return {UserDoc().GetUserId(), orderTime, pack.billingPoint, pack.packCount};
}

// What the store keeps with a purchase, so that the game can credit it after a restart: "user,pay type,amount".
struct Payload {
  UserId user = 0;
  GameMoneyType payType = GameMoneyType::Coins;
  std::uint64_t amount = 0;
};

// User 1001 buying 330 gems gives "1001,11,330". ReadPayload takes this apart again, so the two
// must change together.
std::string PayloadOf(const PayItemInfo& pack) {
  return fmt::format("{},{},{}", UserDoc().GetUserId(), static_cast<int>(pack.payType), pack.amount);
}

std::optional<Payload> ReadPayload(const std::string& text) {
  const std::vector<std::string> fields = TextTool::explodeStr(",", text);
  std::uint64_t numbers[3] = {};
  // Checked before the loop, which would otherwise write past the three numbers.
  if (fields.size() != std::size(numbers)) return std::nullopt;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    const std::string& field = fields[index];
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), numbers[index]);
    // from_chars stops at the first character that is no digit without calling it an error, so
    // "33x" is caught only by comparing the end. An empty, negative or too large number is an
    // error by itself.
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  }
  const auto type = static_cast<GameMoneyType>(numbers[1]);
  if (type != GameMoneyType::Gems && type != GameMoneyType::Coins && type != GameMoneyType::Chips) return std::nullopt;
  return Payload{numbers[0], type, numbers[2]};
}

}  // namespace

void SystemData::USHttpRequestWeb(const std::string& mark, const std::string& body) {
  // Orders and head uploads come before the check for an empty body, because to them an empty
  // reply is an answer: a failed order or a refused picture, which still has to be cleaned up.
  if (mark == kPlatformOrderMark || mark == kStoreOrderMark) return OnOrder(mark == kPlatformOrderMark, body);
  if (mark == kUploadHeadMark) return OnHeadUploaded(body);
  if (body.empty()) return;
  // OnProfileReply looks at the mark itself and ignores one that it does not know.
  mark == kPayListMark ? OnPayList(body) : OnProfileReply(mark, body);
}

// True when the platform gave both prices and table, which are then read at once. False when the
// web server had to be asked; the list then comes later, through OnPayList.
bool SystemData::WebGetPayInfo() {
  const std::string prices = GetPlatformBase()->PlatformGetPayList();
  const std::string table = GetPlatformBase()->PlatformGetPropFileName();
  if (!prices.empty() && !table.empty()) {
    AnalyticalPayList(prices, table);
    return true;
  }
  const std::string channel = Utility::getChannelName();
  // As a number the comparison gives storeid 1 for the google channel and 0 for the others.
  const std::string query = fmt::format(
      "action=getmobile_store&gt=mkq&storeid={:d}&language={}&channel={}&ver={}&gameid=1", channel == "google",
      static_cast<int>(GameConfig::getInstance()->getappLanguage()), url::Encode(channel), LoginSocket::AppVersion());
  GetWebWithMark(kPayListMark, InterfaceAddress(query));
  return false;
}

void SystemData::OnPayList(const std::string& reply) {
  AnalyticalWebPayList(reply);
  PushNotification("LAYERMSG_GETPAYLIST", "");
  if (auto* scripts = Port<ChampionScriptPort>::Get()) scripts->GetBanknoteListSuccess();
}

// False means that nothing was ordered: there is no network, no login connection, or no player
// with an id and a name. True only means that the order was asked for; the outcome comes through
// PayCallback.
bool SystemData::PayGameCurrency(const PayItemInfo& pack) {
  // The last payment's result may still be waiting, and must not be taken for this one's.
  if (timers_.Has(kSettleTimer)) PayBackToGame();
  // Emptied before the checks, so that a refused payment leaves no earlier pack or order id for
  // the callbacks to find.
  payment_ = {};
  const UserDocInfo& player = UserDoc().getuserInfo();
  if (!Utility::HasNetwork() || !LmIsConnect() || player.userId == 0 || player.name.Empty()) return false;
  payment_.pack = pack;
  payment_.orderTime = g_WallClock();
  Utility::UAD_startPay(EventOf(pack, payment_.orderTime));
  RequestOrder(pack);
  return true;
}

void SystemData::RequestOrder(const PayItemInfo& pack) {
  PlatformBase& platform = *GetPlatformBase();
  const bool own = platform.PlatformHavePay();
  // The dialog stays until OnOrder fails or PayBackToGame runs; both remove it by this tag.
  if (!own || platform.PlatformHavePayLoading()) LoadDlg::ShowLoadDlg(kOrderDialog, "KEY_LOAD_GETORDER", 0, 0);
  const std::string query =
      fmt::format("action=makeorder_mobile&uname={}&wpost=mkq&wid={}&puser={}&ptype={}&wnum={}",
                  url::Encode(UserDoc().getuserInfo().ShownName()), static_cast<int>(pack.payType),
                  own ? url::Encode(platform.GetUserName()) : kStoreUser, own ? platform.GetTypeNumber() : kStoreType,
                  pack.packCount);
  // The mark also remembers which way the payment goes; it comes back to OnOrder as
  // throughPlatform.
  GetWebWithMark(own ? kPlatformOrderMark : kStoreOrderMark, InterfaceAddress(query));
}

void SystemData::OnOrder(bool throughPlatform, const std::string& reply) {
  const std::vector<std::string> fields = TextTool::explodeStr(",", reply);
  // The reply is "order id,count". The pack must still be there too, as the product's name is made
  // from it.
  if (fields.size() < 2 || !payment_.pack) {
    ModalManager::getInstance()->RemoveModalLayer(kOrderDialog);
    return PayCallback("Order Error!!");
  }
  const PayItemInfo& pack = *payment_.pack;
  const std::string &orderId = fields[0], &count = fields[1];
  const std::string product = ProductPrefix(pack.payType, throughPlatform) + count;
  const auto callback = std::bind_front(&SystemData::PayCallback, this);
  // PayCallback credits nothing without an order id, so it is set before the callback is handed
  // out.
  payment_.orderId = orderId;
  // The store keeps the payload with the purchase, for CreditUnconsumedPurchases to read. The
  // platform gets none.
  if (!throughPlatform) return Utility::Google_Pay(orderId, product, callback, PayloadOf(pack));
  GetPlatformBase()->PlatformBuyProp(
      callback, {static_cast<int>(pack.payType), orderId, product, engine::Value(count).AsInt(), pack.billingPoint});
}

void SystemData::PayCallback(const std::string& result) {
  payment_.error = ErrorText(result);
  // Only the toast waits: a game that ends meanwhile must not lose the pack.
  if (payment_.error.empty() && payment_.pack && !payment_.orderId.empty()) {
    CreditPurchase({payment_.orderId, "", PayloadOf(*payment_.pack)});
  }
  // A failed payment takes this way too, since PayBackToGame also removes the dialog and shows the
  // error.
  timers_.After(kSettleTimer, kSettleSeconds, [this] { PayBackToGame(); });
}

// True when the purchase is credited. After false it is not consumed, so a later
// CreditUnconsumedPurchases can try it again.
bool SystemData::CreditPurchase(const StorePurchase& purchase) {
  const auto payload = ReadPayload(purchase.payload);
  // Another player's purchase waits until that player logs in here.
  if (!payload || payload->user == 0 || payload->user != UserDoc().GetUserId()) return false;
  // Chips are saved by the champion scripts, and this must succeed before the purchase is
  // consumed: consumed first, it would be gone from the store if the saving then failed.
  if (payload->payType == GameMoneyType::Chips) {
    auto* scripts = Port<ChampionScriptPort>::Get();
    if (!scripts || !scripts->CreditPurchase(purchase.orderId, payload->amount)) {
      engine::LogError("the chips of order {} are not saved yet; the store keeps it", purchase.orderId);
      return false;
    }
  }
  // Coins and gems are the server's, credited by order when the store reported the payment.
  if (!Utility::ConsumePurchase(purchase.orderId)) engine::LogError("the store still holds order {}", purchase.orderId);
  return true;
}

void SystemData::CreditUnconsumedPurchases() {
  bool credited = false;
  for (const StorePurchase& purchase : Utility::UnconsumedPurchases([this] { CreditUnconsumedPurchases(); })) {
    // With |= every purchase is tried; a short-circuiting || would stop after the first one
    // credited.
    credited |= CreditPurchase(purchase);
  }
  if (!credited) return;
  if (LmIsConnect()) UpdataUserProp();
  if (auto* scripts = Port<ChampionScriptPort>::Get()) scripts->BuySuccess();
  PushNotification("Notification_UserInfoUpdata", "");
}

void SystemData::PayBackToGame() {
  // PayGameCurrency may call this before the time is up. Left running, the timer would fire during
  // the next payment and take its unfinished state for a result.
  timers_.Cancel(kSettleTimer);
  ModalManager::getInstance()->RemoveModalLayer(kOrderDialog);
  const bool paid = payment_.error.empty();
  TipDlg::showTipDlg("MODE_TAG_IOSRECHARGETIP", paid ? Loc("KEY_TIP_BUY_SUCCESS") : payment_.error, Tips_Type::Info,
                     true);
  // The pack is taken out of payment_, so a second call cannot finish the same purchase twice.
  const std::optional<PayItemInfo> pack = std::exchange(payment_.pack, std::nullopt);
  if (paid && pack) FinishPurchase(*pack);
}

void SystemData::FinishPurchase(const PayItemInfo& pack) {
  // Coins and gems are held by the server and have to be updated from there, whereas
  // CreditPurchase has already given the chips to the scripts.
  if (pack.payType != GameMoneyType::Chips) {
    UpdataUserProp();
  } else if (auto* scripts = Port<ChampionScriptPort>::Get()) {
    scripts->BuySuccess();
  }
  Utility::facebookLogPurchase(pack.PriceAsNumber(), ReportedCurrency());
  Utility::UAD_finishPay(EventOf(pack, payment_.orderTime));
  PushNotification("Pay_Item_Success", pack.billingPoint);
  PushNotification("Notification_UserInfoUpdata", "");
}
