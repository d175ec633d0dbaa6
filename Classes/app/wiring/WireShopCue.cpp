// The table's ways into the cue windows of the shop.
#include "app/Wiring.h"
#include "desk/ports/CueShopPort.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "framework/ui/modal/ModalManager.h"
#include "shop/cues/CueDialogs.h"
#include "shop/store/GameStoreLayer.h"

namespace {

struct CueShopAdapter final : CueShopPort {
  void ShowRepirDamaged(int cueId) override { ModalManager::getInstance()->AddModalLayer(RepirDamaged::create(cueId)); }
  void ShowMyCues() override { ShowStore({kStoreMyCues}); }
  void ShowCueStore() override { ShowStore({kStoreCoinCues, kStoreGemCues, kStoreMyCues}); }

  static void ShowStore(std::vector<GAMESTOREFACE> tabs) {
    ModalManager::getInstance()->AddModalLayer(GameStoreLayer::create(std::move(tabs), kStoreMyCues, false),
                                               GameStoreLayer::kTag);
  }
};

}  // namespace

void WireShopCue(LaunchSteps& /*steps*/) { Port<CueShopPort>::Wire(&engine::Immortal<CueShopAdapter>()); }
