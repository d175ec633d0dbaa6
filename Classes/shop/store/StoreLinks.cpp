/*
 * Opens the shop's windows and starts cue effects on behalf of the store, so that its rows and
 * dialogs need not include those classes. Each window is created and handed straight to the
 * ModalManager; nothing is kept or returned here.
 */
#include "shop/store/StoreLinks.h"

#include "desk/ports/CueEffectPort.h"
#include "engine/core/Ref.h"
#include "framework/ui/modal/ModalManager.h"
#include "shop/book/CueBook.h"
#include "shop/cues/CuesInfoLayer.h"
#include "shop/dialogs/BuyFragmentLayer.h"
#include "shop/dialogs/GSBuyModel.h"
#include "shop/effects/CueEffect.h"

namespace store {

engine::Color GradeColour(int grade) { return CueEffect::GetCueEffectColor(static_cast<CueLvShowType>(grade)); }

void StartCueEffect(int cue, int skin, engine::Node& picture) {
  CueEffectConfig config{.cueId = cue, .cueSprite = &picture, .skin = skin};
  // A cue for which ConfigEffect returns false gets no effect object, and its picture stays still.
  if (CueEffect::ConfigEffect(config)) CueEffect::create()->StartCueEffect(config);
}

void OpenCueBook() { ModalManager::getInstance()->AddModalLayer(engine::Create<CueBook>()); }
void OpenCueDetails(int cue, int step) {
  ModalManager::getInstance()->AddModalLayer(CuesInfoLayer::create(cue, static_cast<TECHTYPE>(step)),
                                             CuesInfoLayer::kTag);
}
void OpenDurationDialog(int propId, GAMESTOREFACE face) {
  ModalManager::getInstance()->AddModalLayer(GSBuyModel::create(propId, face), GSBuyModel::kTag);
}

void OpenItemDialog(int propId, int count) {
  ModalManager::getInstance()->AddModalLayer(BuyFragmentLayer::create(propId, count));
}

}  // namespace store
