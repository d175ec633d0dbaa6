// The windows before and after an online game.
#include "app/Wiring.h"
#include "desk/ports/OnlinePorts.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "lobby/knockout/EightMatchLayer.h"
#include "lobby/result/NetBalance.h"
#include "lobby/versus/VsLayer.h"
#include "net/ports/MatchScreens.h"

namespace {

struct MatchScreens final : VersusPort, ResultScreenPort, KnockoutScenePort {
  engine::Ref<ModalLayerEx> create(bool fromLobby) override { return VsLayer::create(fromLobby); }
  engine::Ref<ModalLayerEx> create(const GameBalanceInfo& result, RoomType type) override {
    return NetBalance::create(result, type);
  }
  engine::Ref<engine::Scene> scene(bool rejoining, bool watching) override {
    return EightMatchLayer::scene(EGameLayerType::Entering, rejoining, watching);
  }
  engine::Ref<engine::Scene> scene(const GameBalanceInfo& result) override {
    return EightMatchLayer::scene(result, EGameLayerType::AfterAGame);
  }
};

}  // namespace

void WireMatchScreens(LaunchSteps& /*steps*/) {
  auto& screens = engine::Immortal<MatchScreens>();
  Port<VersusPort>::Wire(&screens);
  Port<ResultScreenPort>::Wire(&screens);
  Port<KnockoutScenePort>::Wire(&screens);
}
