// The table view's watch over a worn cue.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/cue/RepairKeys.h"
#include "desk/cue/RepairNotices.h"
#include "desk/ports/CueShopPort.h"
#include "desk/view/DeskLayer.h"
#include "desk/view/NodeMoves.h"
#include "framework/base/Port.h"
#include "framework/core/Json.h"
#include "framework/ports/RechargePort.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

const PropTypeInfoEX* RecordOf(int cueId) { return GameData().GetPropInfo(cueId); }
int EquippedCue() { return UserDoc().GetCurEquipProp(PropItemType::Cue); }

RepairPrice CoinPriceOf(const PropTypeInfoEX& cue) { return {false, static_cast<std::uint32_t>(cue.coinRepairPrice)}; }
RepairPrice GemPriceOf(const PropTypeInfoEX& cue) { return {true, static_cast<std::uint32_t>(cue.gemRepairPrices[0])}; }
// A cue that is rented for gems is repaired for gems.
RepairPrice PriceOf(const PropTypeInfoEX& cue) { return cue.gemPrice != 0 ? GemPriceOf(cue) : CoinPriceOf(cue); }

// Gems count in full, but coins only above the server's minimum: with 500 coins and a minimum of
// 100, a price of 450 is too high.
bool CanAfford(RepairPrice price) {
  const std::int64_t funds = price.gems ? UserDoc().GetUserPropCount(prop::kGems)
                                        : UserDoc().getuserInfo().coins - GameData().ServerGetMinCoin();
  // Funds can be negative, and a plain comparison with an unsigned price would turn them into a
  // huge number.
  return std::cmp_greater_equal(funds, price.amount);
}

}  // namespace

void DeskLayer::I_ShowReapirCueTip() {
  // Hidden first, so that each early return below leaves no button behind.
  HideRepairButton();
  const int cue = EquippedCue();
  if (cue == prop::kFreeCue || repair_keys::Holds(repair_keys::kWindowOpened, cue)) return;
  if (!UserDoc().GetUserPropInfo(cue) || !RecordOf(cue) || UserDoc().GetUserCueStatus(cue) != CueStatus::Worn) return;
  // The cue is equipped anew at every turn, which must not pay for one repair twice.
  if (repair_.underWay == cue) return;
  // When the automatic repair cannot be paid for or is not accepted, the player is asked instead.
  if (UserDoc().GetUserCueConfig(cue).autoRepair && V_AutoRepairCoinCue(cue)) {
    repair_.underWay = cue;
  } else {
    I_ShowRepairMsgTip(cue);
  }
}

// Pays in coins only, whatever currency the prompt would use. True means the request was accepted;
// the outcome arrives in OnRepairResult.
bool DeskLayer::V_AutoRepairCoinCue(int cueId) {
  const PropTypeInfoEX* cue = RecordOf(cueId);
  return cue && CanAfford(CoinPriceOf(*cue)) && GameData().ServerRepairProp(cueId, 1, true);
}

// The prompt appears only while its key is not held for this cue, but the flashing button returns
// on every call.
void DeskLayer::I_ShowRepairMsgTip(int cueId) {
  if (!repair_keys::Holds(repair_keys::kPrompted, cueId)) {
    // BtOkRepair and OnCueRepaired rely on this, since the equipped cue may change before the
    // answer comes.
    repair_.prompted = cueId;
    const PropTypeInfoEX* cue = RecordOf(cueId);
    if (cue && PriceOf(*cue).amount > 0) {
      DismissRepairPrompt();
      repair_.prompt = ShowRepairPrompt(
          *this, PriceOf(*cue), [this] { BtCancleRepair(); }, [this] { BtOkRepair(); });
      // Saved only when a prompt was really shown; a cue with a price of 0 gets the button alone.
      Settings::Get().Save(repair_keys::kPrompted, cueId);
    }
  }
  MenuItem* button = screen_.buttons.repair;
  // An earlier flash may have stopped halfway through a fade, so the button is made fully opaque
  // before the loop starts again.
  button->StopAllActions();
  button->CascadeOpacityThroughout();
  button->Place({.opacity = kOpaque, .visible = true});
  button->RunAction(act::Forever(act::Delay(1), act::FadeOut(0.2F), act::FadeIn(0.2F)));
}

void DeskLayer::DismissRepairPrompt() {
  // The stored prompt is emptied as it is taken, so a second call does nothing.
  if (repair_.prompt) DismissRepairNotice(*std::exchange(repair_.prompt, {}));
}

void DeskLayer::HideRepairButton() { StopAndHide(screen_.buttons.repair); }

void DeskLayer::BtCancleRepair() {
  PlayButtonSound();
  DismissRepairPrompt();
}

void DeskLayer::BtOkRepair() {
  PlayButtonSound();
  DismissRepairPrompt();
  const PropTypeInfoEX* cue = RecordOf(repair_.prompted);
  if (!cue) return;
  const RepairPrice price = PriceOf(*cue);
  if (CanAfford(price)) {
    // Marked as under way only if the request was accepted, which keeps I_ShowReapirCueTip from
    // paying again before the result.
    if (GameData().ServerRepairProp(repair_.prompted, 1, !price.gems)) repair_.underWay = repair_.prompted;
  } else if (auto* recharge = Port<RechargePort>::Get()) {
    // Offers the currency that fell short.
    recharge->ShowRechargeLayer(price.gems ? RechargeType::Gems : RechargeType::Coins, true);
  }
}

void DeskLayer::BtRepairCue(Node* /*sender*/) {
  PlayButtonSound();
  // From now on I_ShowReapirCueTip stays quiet for this cue.
  Settings::Get().Save(repair_keys::kWindowOpened, EquippedCue());
  HideRepairButton();
  if (auto* shop = Port<CueShopPort>::Get()) shop->ShowRepirDamaged(EquippedCue());
}

void DeskLayer::OnRepairResult(const std::string& reply) {
  const Json::Value result = json::Parse(reply);
  if (result.isNull()) return;
  // A reply without a code counts as a success.
  if (json::IntMember(result, "code").value_or(0) == 0) {
    const bool wasWorn = json::IntMember(result, "lastCueStatus") == static_cast<int>(CueStatus::Worn);
    OnCueRepaired(json::IntMember(result, "itemType").value_or(Repair::kNoCue), wasWorn);
  } else if (repair_.underWay != Repair::kNoCue) {
    // Clearing the key lets the prompt appear again after a failed repair. Taking the cue out of
    // underWay allows another try.
    Settings::Get().Set(repair_keys::kPrompted, repair_keys::kNone);
    I_ShowRepairMsgTip(std::exchange(repair_.underWay, Repair::kNoCue));
  }
}

void DeskLayer::OnCueRepaired(int cueId, bool wasWorn) {
  const PropTypeInfoEX* cue = RecordOf(cueId);
  if (!cue || !prop::IsCue(cueId)) return;
  // The receipt is shown only if a repair was under way from this view; other repairs still tidy
  // up below.
  if (std::exchange(repair_.underWay, Repair::kNoCue) != Repair::kNoCue) {
    I_ShowRepairSuccessTip(CoinPriceOf(*cue).amount, GemPriceOf(*cue).amount);
  }
  const bool prompted = cueId == repair_.prompted;
  if (prompted) {
    repair_keys::Forget();
    HideRepairButton();
  }
  // A cue that was worn is equipped again once repaired, if it is the one prompted for or the one
  // now in use.
  if (wasWorn && (prompted || cueId == EquippedCue())) UserDoc().EquipProp(PropItemType::Cue, cueId);
}

void DeskLayer::I_ShowRepairSuccessTip(std::uint64_t coinPrice, std::uint64_t gemPrice) {
  HideRepairButton();
  // A gem price other than 0 takes precedence over the coin price.
  ShowRepairReceipt(*this, gemPrice != 0 ? RepairPrice{true, gemPrice} : RepairPrice{false, coinPrice});
}
