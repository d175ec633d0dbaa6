// The store, and the windows of the shop that the lobby and the tables open.
#include "app/Wiring.h"
#include "desk/ports/CueShopPort.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "lobby/ports/LobbyPorts.h"
#include "lobby/ports/UnlockedCuesPort.h"
#include "shop/store/GameStoreLayer.h"
#include "shop/unlock/UnLockCueLayer.h"

namespace {

void ShowStore(std::vector<GAMESTOREFACE> tabs, GAMESTOREFACE face) {
  ModalManager::getInstance()->AddModalLayer(GameStoreLayer::create(std::move(tabs), face, false), GameStoreLayer::kTag);
}

struct StoreWindows final : GameStorePort, CueShopPort, UnlockedCuesPort {
  void ShowGameStoreLayer() override {
    ShowStore({kStoreCoinCues, kStoreGemCues, kStoreMyCues, kStoreTables, kStoreItems}, kStoreFirstOpen);
  }
  void ShowMyCues() override { ShowStore({kStoreMyCues}, kStoreMyCues); }
  void ShowCueStore() override { ShowStore({kStoreCoinCues, kStoreGemCues, kStoreMyCues}, kStoreMyCues); }
  void ShowRepirDamaged(int /*cueId*/) override {}
  void ShowUnLockCueLayer() override { UnLockCueLayer::ShowUnLockCueLayer(); }
};

}  // namespace

void WireStore(LaunchSteps& /*steps*/) {
  auto& windows = engine::Immortal<StoreWindows>();
  Port<GameStorePort>::Wire(&windows);
  Port<CueShopPort>::Wire(&windows);
  Port<UnlockedCuesPort>::Wire(&windows);
}
