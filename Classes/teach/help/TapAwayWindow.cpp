/*
 * Puts a window onto the running scene and dismisses it at a touch, which also runs the stored
 * callback. Present and PresentAtOnce first deal with an older window of the same name, and then
 * AddTo stores the callback and picks the depth.
 */
#include "teach/help/TapAwayWindow.h"

#include "teach/help/HelpStyle.h"

using namespace engine;

void TapAwayWindow::OnTouchEnded(const Touch& /*touch*/) {
  // A second touch while the window slides out must not run the callback again.
  if (IsHiding()) return;
  HideLayerDown();
  if (onClosed_) onClosed_();
}

void TapAwayWindow::Present(std::string_view name, Callback onClosed) {
  Scene* scene = RunningScene();
  if (!scene) return;
  // The loop walks a copy, so hiding a window may change the scene's children. It has to come
  // before AddTo, or this window would find and hide itself.
  for (const Ref<Node>& child : std::vector(scene->GetChildren()))
    if (auto* older = dynamic_cast<ModalLayerEx*>(child.Get()); older && older->GetName() == name)
      older->HideLayerDown();
  AddTo(*scene, name, std::move(onClosed));
  ShowLayer();
}

void TapAwayWindow::PresentAtOnce(std::string_view name, Callback onClosed) {
  Scene* scene = RunningScene();
  if (!scene) return;
  SetLayerType(LayerAppearType::None);
  // Once AddTo has run, this name would also match the new window.
  scene->RemoveChildByName(name);
  AddTo(*scene, name, std::move(onClosed));
}

void TapAwayWindow::AddTo(Node& scene, std::string_view name, Callback onClosed) {
  SetOnClosed(std::move(onClosed));
  scene.AddChild(this,
                 {.z = ModalManager::kFirstWindowZ - 1 + ModalManager::getInstance()->getModalCount(), .name = name});
}

Node* TapAwayWindow::AddPanel(Size size) {
  auto* panel = Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Common_small.png", size);
  auto* hint = panel->Add<Label>({.at = {size.width / 2, -16}}, Loc("KEY_HELP_TAP_TO_CONTINUE"), help_style::Text(20));
  hint->SetOutline(color::kBlack, 2);
  return panel;
}
