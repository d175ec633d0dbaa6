// What the rows' buttons do, and the servers' answers.
#include <utility>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/base/Port.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "shop/store/GameStoreLayer.h"
#include "shop/store/StoreLinks.h"
#include "shop/store/StoreRules.h"

using namespace engine;

namespace {

// Row buttons carry the goods id plus this in their tag. buyCalBack and useCallBack subtract it,
// so tag 1071 gives id 71.
constexpr int kActionOffset = 1000;
constexpr float kWaitSeconds = 10;
constexpr int kWaitDelayTenths = 5;

void Toast(std::string_view key, std::string_view name = GameStoreLayer::kTipTag) {
  TipDlg::showTipDlg(name, key, Tips_Type::Info);
}

void Recharge(RechargeType type) {
  if (auto* recharge = Port<RechargePort>::Get()) recharge->ShowRechargeLayer(type, true);
}

std::int64_t Gems() { return UserDoc().GetUserPropCount(prop::kGems); }
std::int64_t Coins() { return UserDoc().getuserInfo().coins; }

// The tag must be the one the matching answer handler removes: kBuyingTag for OnPurchase,
// kBuyingOfferTag for OnOfferPurchase. The lambda captures nothing, so it does not depend on a
// living window.
void Wait(const char* tag) {
  LoadDlg::ShowLoadDlg(
      tag, "KEY_TIP_BUY_ING", kWaitSeconds, [] { GameStoreLayer::timeOut(); }, kWaitDelayTenths);
}

// A missing field counts as failure, since an empty optional does not equal 0: a code of 0
// succeeds, while a code of 3 or an empty object does not.
bool Succeeded(const Json::Value& result, const char* field = "code") { return json::IntMember(result, field) == 0; }

}  // namespace

void GameStoreLayer::buyCalBack(MenuItem& button) {
  PlayButtonSound();
  const int id = button.GetTag() - kActionOffset;
  switch (face_) {
    case kStoreOffers:
      BuyOffer(id);
      break;
    case kStoreCoinCues:
      BuyCoinCue(id);
      break;
    case kStoreGemCues:
    case kStoreTables:
      store::OpenDurationDialog(id, face_);
      break;
    case kStoreItems:
      store::OpenItemDialog(id, 1);
      break;
    default:
      break;
  }
}

void GameStoreLayer::BuyOffer(int offerId) {
  const MPMSG::PropDiscount* offer = GameData().GetLimitPropInfo(static_cast<std::uint16_t>(offerId));
  if (!offer) return;
  // Widened so that price times units is worked out in 64 bits; count keeps the 16-bit form for
  // the request.
  const std::int64_t units = offer->unitsPerPurchase;
  const std::uint16_t count = offer->unitsPerPurchase;
  // A non-zero gem price makes this a gem offer and the coin price is ignored. At 30 gems and 5
  // units the player needs 150; with 149 the gem recharge window opens and no request goes out.
  if (offer->gemPrice != 0 ? Gems() < offer->gemPrice * units : Coins() < offer->coinPrice * units) {
    Recharge(offer->gemPrice != 0 ? RechargeType::Gems : RechargeType::Coins);
    return;
  }
  if (!GameData().LmBuyLimitProp(static_cast<std::uint16_t>(offerId), count)) {
    Toast("KEY_TIP_BUY_FAIL");
    return;
  }
  Wait(kBuyingOfferTag);
}

void GameStoreLayer::BuyCoinCue(int cue) {
  const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
  if (!record) return;
  if (!store::CanPayCoins(Coins(), record->coinPrice, GameData().ServerGetMinCoin())) {
    Recharge(RechargeType::Coins);
    return;
  }
  // The wait dialog opens only after the request call returns true, so a refused one leaves
  // nothing to take down.
  if (!GameData().ServerBuyProp(cue, 1, true)) {
    Toast("KEY_TIP_BUY_FAIL");
    return;
  }
  Wait(kBuyingTag);
}

void GameStoreLayer::timeOut() { Toast("KEY_TIP_BUY_FAIL"); }

void GameStoreLayer::useCallBack(MenuItem& button) {
  PlayButtonSound();
  const int id = button.GetTag() - kActionOffset;
  // Every tab except the tables one equips the id as a cue.
  UserDoc().EquipProp(face_ == kStoreTables ? PropItemType::Table : PropItemType::Cue, id);
  guide_.pointedCue = -100;
  if (guide_.firstTutorial) PointAtBack();
  // Only the rows are rebuilt. getStoreData, which can set pointedCue again, is not run.
  ReloadInPlace();
}

void GameStoreLayer::OnNotification(const std::string& name, const Value& value) {
  if (name == "Notification_UserInfoUpdata" || name == "Notification_StoreListUpdata") {
    OnPlayerUpdated();
    return;
  }
  if (name == "Notification_ChangeSkinResult") {
    reloadData();
    return;
  }
  // The notifications above return before this, so their values are not parsed. An answer that is
  // not a JSON object is dropped.
  const Json::Value result = json::Parse(value.AsString());
  if (!result.isObject()) return;
  if (name == "Notification_CoinResult" || name == "Notification_GemResult") {
    OnPurchase(result);
  } else if (name == "Notification_LimitResult") {
    OnOfferPurchase(result);
  } else if (name == "Notification_SellResult") {
    OnSale(result);
  } else if (name == "Notification_CueRiseResult") {
    OnRise(result);
  } else if ((name == "Notification_CueLvUpResult" || name == "Notification_CueRepairResult") && Succeeded(result)) {
    reloadData();
  }
}

GameStoreLayer::PlayerMarks GameStoreLayer::MarksNow() {
  return {.props = UserDoc().GetUserProps(), .level = JxTool::GetLevelByExp_Net(UserDoc().getuserInfo().experience)};
}

// The catalogue and the offers may come after the window: the lists follow them. The rows follow what the player owns,
// in kind or only in number, and otherwise stay as they are.
void GameStoreLayer::OnPlayerUpdated() {
  // Copied first, because getStoreData clears and refills lists_.
  const auto before = lists_;
  getStoreData();
  const PlayerMarks marks = MarksNow();
  // Stores the new marks and compares them with the old in one step, ahead of the early return, so
  // shownMarks_ is current even when the lists changed too. Owning 2 of an item instead of 1
  // leaves the items list alone but changes the marks.
  const bool marksChanged = marks != std::exchange(shownMarks_, marks);
  if (lists_ != before) return reloadData();
  updateFace();
  if (marksChanged) ReloadInPlace();
}

void GameStoreLayer::OnPurchase(const Json::Value& result) {
  ModalManager& windows = *ModalManager::getInstance();
  // Taken down for either outcome, while the item dialog closes only on success and so stays open
  // after a failure.
  windows.RemoveModalLayer(kBuyingTag);
  if (!Succeeded(result)) {
    Toast("KEY_TIP_BUY_FAIL");
    return;
  }
  windows.RemoveModalLayer(kItemDialogTag);
  const int bought = json::IntMember(result, "itemType").value_or(0);
  const PropItemType kind = GameData().GetPropType(bought);
  // A cue or table goes into use before reloadData, so the rebuilt rows already reflect it.
  if (UserDoc().GetUserHaveProp(bought) && (kind == PropItemType::Cue || kind == PropItemType::Table)) {
    UserDoc().EquipProp(kind, bought);
  }
  reloadData();
  Toast("KEY_TIP_BUY_SUCCESS");
}

void GameStoreLayer::OnOfferPurchase(const Json::Value& result) {
  ModalManager::getInstance()->RemoveModalLayer(kBuyingOfferTag);
  if (!Succeeded(result)) {
    Toast("KEY_TIP_BUY_FAIL");
    return;
  }
  // lists_ is not refilled here: the balances are refreshed and the rows redrawn at the same
  // scroll offset.
  updateFace();
  ReloadInPlace();
  Toast("KEY_TIP_BUY_SUCCESS");
}

void GameStoreLayer::OnSale(const Json::Value& result) {
  ModalManager& windows = *ModalManager::getInstance();
  windows.RemoveModalLayer("MODEAL_TAG_LOAD_SELLCUE");
  // This answer holds its result under msgCode, not code.
  if (!Succeeded(result, "msgCode")) {
    Toast("KEY_GAMESTORE_CUESELLFAIL", "MODEAL_TAG_TIP_CUESELLFAIL");
    return;
  }
  windows.RemoveModalLayer("MODEAL_TAG_SELLCUELAYER");
  Toast("KEY_GAMESTORE_CUESELLSUCESS", "MODEAL_TAG_TIP_SELLCUESUCCESS");
  ReplaceStoredCue(json::IntMember(result, "cueIndex").value_or(0));
  reloadData();
}

void GameStoreLayer::ReplaceStoredCue(int gone) {
  // Acts only when the cue that went was the one in use.
  if (UserDoc().GetCurEquipProp(PropItemType::Cue, true) == gone) UserDoc().EquipProp(PropItemType::Cue, getUseCueId());
}

void GameStoreLayer::OnRise(const Json::Value& result) {
  if (!Succeeded(result)) return;
  const int raised = json::IntMember(result, "itemType").value_or(0);
  // A rise can leave the player without the raised cue; if it was in use, another must take its
  // place.
  if (!UserDoc().GetUserPropInfo(raised)) ReplaceStoredCue(raised);
  const PropTypeInfoEX* record = GameData().GetPropInfo(raised);
  if (!record) return;
  face_ = kStoreMyCues;
  setMenuSelect();
  updateFace();
  getStoreData();
  list_->Reload();
  // Must follow getStoreData and Reload, since the offset is worked out from the refilled list and
  // the table's new minimum offset. A target that is not listed gives a zero offset.
  list_->SetOffset(getContentOffset(record->riseTarget));
}
