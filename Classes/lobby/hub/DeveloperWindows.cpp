#include "lobby/hub/DeveloperWindows.h"

#include "framework/base/Deployment.h"
#include "framework/ui/modal/ModalManager.h"
#include "shop/store/GameStoreLayer.h"

namespace lobby {

void OpenDeveloperWindow() {
  const std::string window = Deployment::Text("dev.window");
  if (window == "store") {
    ModalManager::getInstance()->AddModalLayer(
        GameStoreLayer::create({kStoreOffers, kStoreCoinCues, kStoreGemCues, kStoreMyCues, kStoreTables, kStoreItems},
                               kStoreOffers, false),
        GameStoreLayer::kTag);
  }
}

}  // namespace lobby
