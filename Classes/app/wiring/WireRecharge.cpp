// Every coin and gem "+" of the lower layers opens the shop's recharge window.
#include "app/Wiring.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "framework/ports/RechargePort.h"
#include "shop/recharge/RechargeLayer.h"

namespace {

struct RechargeAdapter final : RechargePort {
  void ShowRechargeLayer(RechargeType type, bool tip) override {
    RechargeLayer::ShowRechargeLayer(type == RechargeType::Coins ? RECHARGETYPE_COIN : RECHARGETYPE_GEM, tip);
  }
};

}  // namespace

void WireRecharge(LaunchSteps& /*steps*/) { Port<RechargePort>::Wire(&engine::Immortal<RechargeAdapter>()); }
