/*
 * Books the store's answers through UserDoc(), where taking is adding a negative count. The
 * answers carry only ids, counts and outcomes: what an upgrade costs and what a fragment turns
 * into are looked up in GameData(). A cue that is sold, levelled up or raised has its
 * configuration restored after the change is booked, and the notification comes last, so its
 * receivers find the document up to date.
 */
#include "data/store/StoreResults.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/system/PostJson.h"
#include "framework/tool/TextTool.h"

namespace store {
namespace {

constexpr std::int64_t kComposedRent = 30 * prop::kSecondsPerDay;

// `costs` is pairs of an id and a count.
void TakeCosts(const std::string& costs) {
  const std::vector<int> numbers = TextTool::explodeInt(",", costs);
  // "5,200,7,1" takes 200 of id 5 and 1 of id 7. A last id without a count is ignored.
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
    UserDoc().LocAddCoinsOrProp(numbers[i], -std::int64_t{numbers[i + 1]});
  }
}

void AddComposed(const PropTypeInfoEX& fragment) {
  const int target = fragment.composeTarget;
  // Tables and cues with a gem price are lent for 30 days. Other cues get a durability instead of
  // a time, and a target that is neither table nor cue adds nothing.
  if (prop::IsTable(target) || (prop::IsCue(target) && fragment.gemPrice > 0)) {
    UserDoc().LocAddUserProp(target, 1, kComposedRent);
  } else if (prop::IsCue(target)) {
    UserDoc().LocAddUserProp(target, 1, 0, prop::kCueDurability);
  }
}

void ApplyRepair(int cue, int count, bool byCoins) {
  // Read before the repair changes it, because the notification reports the old status.
  const int statusBefore = static_cast<int>(UserDoc().GetUserCueStatus(cue));
  UserDoc().LocRepairCue(cue, count, byCoins);
  PostJson("Notification_CueRepairResult",
           {{"code", 0}, {"itemType", cue}, {"itemCount", count}, {"lastCueStatus", statusBefore}});
}

}  // namespace

void ApplyPurchase(const MPMSG::PropAmount& bought, bool byCoins) {
  if (!bought.Done()) return;
  // A repair is sold under the cue's id plus kRepairOffset; taking the offset away gives the cue.
  if (prop::IsRepair(bought.propId)) return ApplyRepair(bought.propId - prop::kRepairOffset, bought.count, byCoins);
  UserDoc().LocAddBuyProp(bought.propId, bought.count, byCoins);
  PostJson(byCoins ? "Notification_CoinResult" : "Notification_GemResult",
           {{"code", 0}, {"itemType", bought.propId}, {"itemCount", bought.count}});
}

void ApplySale(const MPMSG::MsgSPC& sale) {
  if (!sale.prop.Done()) return;
  const int id = sale.prop.propId;
  UserDoc().LocAddUserProp(id, -std::int64_t{sale.prop.count});
  UserDoc().LocAddUserCoin(sale.coins);
  if (prop::IsCue(id)) UserDoc().RestoreCueConfig(id);
  PostJson("Notification_SellResult",
           {{"msgCode", 0}, {"cueIndex", id}, {"cueCount", sale.prop.count}, {"coinCount", sale.coins}});
}

void ApplyComposition(const MPMSG::MsgCOP& composed) {
  const PropTypeInfoEX* fragment = GameData().GetPropInfo(composed.fragmentId);
  if (!composed.Done() || !fragment) return;
  // The fragments are taken in either case; notComposable only decides whether the target is
  // added.
  UserDoc().LocAddUserProp(fragment->id, -fragment->fragmentsNeeded);
  if (fragment->notComposable == 0) AddComposed(*fragment);
  PostJson("Notification_SynFlagResult", {{"code", 0}, {"flagId", composed.fragmentId}, {"propId", composed.propId}});
}

void ApplyOffer(const MPMSG::MsgDCP& offer) {
  if (!GameData().GetLimitPropInfo(offer.offerId)) return;
  UserDoc().LocAddBuyLimitProp(offer.offerId, offer.count);
  PostJson("Notification_LimitResult", {{"code", 0}, {"itemType", offer.offerId}, {"itemCount", offer.count}});
}

void ApplyLevelUp(const MPMSG::MsgUGC& upgrade) {
  if (!upgrade.Done()) return;
  const auto level = static_cast<std::int8_t>(upgrade.outcome);
  // Level 1 of the starter cue costs nothing, so no costs are taken for it.
  const bool isGift = upgrade.cue == prop::kStarterCue && level == 1;
  if (!isGift) TakeCosts(GameData().GetCueLvUpProp(upgrade.cue, level));
  UserDoc().LocAddPropLv(upgrade.cue, level);
  UserDoc().RestoreCueConfig(upgrade.cue);
  PostJson("Notification_CueLvUpResult", {{"code", 0}, {"itemType", upgrade.cue}});
}

void ApplyRise(const MPMSG::MsgADC& rise) {
  if (!rise.Done()) return;
  TakeCosts(GameData().GetCueRiseProp(rise.cue));
  UserDoc().LocEvolutionCueProp(rise.cue, rise.outcome);
  UserDoc().RestoreCueConfig(rise.cue);
  PostJson("Notification_CueRiseResult", {{"code", 0}, {"itemType", rise.cue}});
}

}  // namespace store
