// The store and the unlocked cues, as the lobby and the result screens open them.
#include "app/Wiring.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "lobby/ports/LobbyPorts.h"
#include "lobby/ports/UnlockedCuesPort.h"
#include "shop/store/GameStoreLayer.h"
#include "shop/unlock/UnLockCueLayer.h"

namespace {

// The tabs are taken by value and moved on into the layer; `face` is the tab choice passed along
// with them.
void ShowStore(std::vector<GAMESTOREFACE> tabs, GAMESTOREFACE face) {
  ModalManager::getInstance()->AddModalLayer(GameStoreLayer::create(std::move(tabs), face, false),
                                             GameStoreLayer::kTag);
}

// One object answers both ports.
struct StoreWindows final : GameStorePort, UnlockedCuesPort {
  void ShowGameStoreLayer() override {
    ShowStore({kStoreCoinCues, kStoreGemCues, kStoreMyCues, kStoreTables, kStoreItems}, kStoreFirstOpen);
  }
  void ShowUnLockCueLayer() override { UnLockCueLayer::ShowUnLockCueLayer(); }
};

}  // namespace

void WireStore(LaunchSteps& /*steps*/) {
  auto& windows = engine::Immortal<StoreWindows>();
  // The same address is converted to a different base for each port, so both calls need the
  // concrete type that `windows` has here.
  Port<GameStorePort>::Wire(&windows);
  Port<UnlockedCuesPort>::Wire(&windows);
}
