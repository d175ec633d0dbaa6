#include "shop/store/StoreLinks.h"

#include "desk/ports/CueEffectPort.h"
#include "framework/base/Port.h"
#include "framework/ui/UiStyle.h"
#include "framework/ui/modal/ModalManager.h"
#include "shop/cues/CuesInfoLayer.h"
#include "shop/dialogs/BuyFragmentLayer.h"
#include "shop/dialogs/GSBuyModel.h"

namespace store {

engine::Color GradeColour(int /*grade*/) { return kBodyBlue; }

void StartCueEffect(int cue, int skin, engine::Node& picture) {
  CueEffectPort* effects = Port<CueEffectPort>::Get();
  CueEffectConfig config{.cueId = cue, .cueSprite = &picture, .skin = skin};
  if (effects && effects->ConfigEffect(config)) effects->CreateCueEffect()->StartCueEffect(config);
}

void OpenCueBook() {}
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
