/*
 * Picks a window by comparing the `dev.window` setting with three fixed names and hands it to the
 * modal manager. A missing or unknown name matches no branch and opens nothing, so the lobby can
 * call this on each arrival.
 */
#include "lobby/hub/DeveloperWindows.h"

#include "framework/base/Deployment.h"
#include "framework/ui/modal/ModalManager.h"
#include "shop/bag/PackageLayer.h"
#include "shop/effects/CueEffectEditor.h"
#include "shop/store/GameStoreLayer.h"

namespace lobby {
namespace {

// The first cue of the cue book, which has an effect to tune.
constexpr int kEditedCue = 70;

}  // namespace

void OpenDeveloperWindow() {
  const std::string window = Deployment::Text("dev.window");
  ModalManager& windows = *ModalManager::getInstance();
  if (window == "store") {
    windows.AddModalLayer(
        GameStoreLayer::create({kStoreOffers, kStoreCoinCues, kStoreGemCues, kStoreMyCues, kStoreTables, kStoreItems},
                               kStoreOffers, false),
        GameStoreLayer::kTag);
  } else if (window == "bag") {
    windows.AddModalLayer(engine::Create<PackageLayer>(), PackageLayer::kTag);
  } else if (window == "effects") {
    // The `dev.cue` setting chooses the cue to edit, with kEditedCue as the fallback.
    windows.AddModalLayer(engine::Create<CueEffectEditor>(Deployment::Number("dev.cue", kEditedCue)),
                          CueEffectEditor::kName);
  }
}

}  // namespace lobby
