// Where the cue's window opens the effect editor.
#include "engine/core/Ref.h"
#include "framework/ui/modal/ModalManager.h"
#include "shop/cues/CuesInfoLayer.h"
#include "shop/effects/CueEffectEditor.h"

// Opens the effect editor for the window's cue unless one is already open under its name. The
// editor's callback holds the window weakly and answers false once the window is gone.
void CuesInfoLayer::BtEditCueEffectCallBack() {
  if (ModalManager::getInstance()->GetModalLayer(CueEffectEditor::kName)) return;
  const engine::Weak<CuesInfoLayer> window = this;
  auto editor = engine::Create<CueEffectEditor>(cueId_, [window] {
    const CuesInfoLayer* shown = window.Get();
    return shown && shown->risePending_;
  });
  ModalManager::getInstance()->AddModalLayer(editor, CueEffectEditor::kName);
}
