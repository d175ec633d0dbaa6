// The bag celebrates a composed item with the lobby's reward pop-up.
#include "app/Wiring.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "framework/ui/modal/ModalManager.h"
#include "lobby/reward/RewardLayer.h"
#include "shop/ports/RewardPort.h"

namespace {

struct RewardAdapter final : RewardPort {
  void ShowComposedReward(int propId) override {
    ModalManager::getInstance()->AddModalLayer(RewardLayer::create(propId), RewardLayer::kComposedTag);
  }
};

}  // namespace

void WireBagReward(LaunchSteps& /*steps*/) { Port<RewardPort>::Wire(&engine::Immortal<RewardAdapter>()); }
