/*
 * Keeps the open windows in a registry by tag, and the tags of those still hiding in a second set.
 * Adding registers a window, puts it on the running scene and starts its appearance; a delayed one
 * first waits in a single slot behind a touch blocker. A window closed with a hide reports back
 * from its destructor through EarseRemovedLayer, which closes the gap in z. Adding, deleting and
 * that report lead to CorrectMarkLayer, which places the mask or fades it out.
 */
#include "framework/ui/modal/ModalManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "framework/config/Shortcuts.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr std::string_view kReplacedName = "__SameNameLayer";
constexpr std::string_view kDelayTimer = "LoadDelay";
constexpr int kFadeOutTag = 1001;
constexpr int kFaintOpacity = 20;

void FadeMaskOut(Node& mask) {
  // The tag keeps a repeated call from starting the fade again.
  if (!mask.FindAction(kFadeOutTag)) mask.RunAction(Sequence(FadeTo(0.35f, kFaintOpacity), RemoveSelf()), kFadeOutTag);
}

// Makes or revives the mask, and puts it in front of everything else of that z.
void ShowMask(Scene& scene, Ref<Node> mask, int z) {
  // A mask that is already up, or still fading in, is only moved, so stacking windows does not
  // make it flicker.
  const bool fadesIn = !mask || mask->FindAction(kFadeOutTag);
  if (!mask) mask = Create<ColorLayer>(color::kBlack.WithAlpha(kFaintOpacity));
  mask->StopActionByTag(kFadeOutTag);
  if (fadesIn) mask->RunAction(FadeTo(0.5f, ModalManager::kDimOpacity));
  // Without a cleanup the fade started above survives the move.
  mask->RemoveFromParent(Cleanup::No);
  scene.AddChild(mask, {.z = z, .name = ModalManager::kMaskName});
}

}  // namespace

ModalManager* ModalManager::getInstance() {
  if (!_manager) _manager = new ModalManager;
  return _manager;
}

void ModalManager::AddModalLayer(Ref<ModalLayerEx> window, std::string tag) {
  Scene* scene = RunningScene();
  if (!window || !scene) return;
  if (tag.empty()) tag = window->GetName();
  if (const auto found = windows_.find(tag); found != windows_.end()) {
    if (found->second.Get() == window.Get()) return;
    // Under this name the old window's destructor finds nothing in closing_, so it cannot use up
    // the entry of another window that is closing under the tag.
    found->second->SetName(kReplacedName);
    found->second->RemoveFromParent();
    // Drops the entry that has just lost its parent, so that NextZ no longer counts it.
    CorrectAllLayer();
  } else if (scene->FindChild(tag)) {
    CorrectAllLayer();
  }
  // Taken before the window is registered, since it counts the registry: the first window gets
  // 256, the next 257.
  const int z = NextZ();
  window->SetName(tag);
  windows_[tag] = window;
  scene->AddChild(window, z);
  window->ShowLayer();
  CorrectMarkLayer();
}

void ModalManager::AddModalLayer(float delaySeconds, Ref<ModalLayerEx> window, std::string tag) {
  Scene* scene = RunningScene();
  if (!window || !scene) return;
  if (delaySeconds == kAtOnce) {
    TakePending();
    return AddModalLayer(std::move(window), std::move(tag));
  }
  if (!scene->FindChild(kBlockerName)) scene->Add<TransitionModal>({.z = NextZ(), .name = kBlockerName});
  // The earlier window is held until return, so if it dies, it does so with the new one already in
  // the slot and the timer set.
  const Pending dropped = std::exchange(pending_, {std::move(window), std::move(tag)});
  timers_.After(kDelayTimer, delaySeconds, [this] { LoadDelay(); });
}

ModalManager::Pending ModalManager::TakePending() {
  if (Scene* scene = RunningScene()) scene->RemoveChildByName(kBlockerName);
  timers_.Cancel(kDelayTimer);
  return std::exchange(pending_, {});
}

void ModalManager::LoadDelay() {
  // Empties the slot and removes the blocker before the window is shown.
  Pending pending = TakePending();
  AddModalLayer(std::move(pending.window), std::move(pending.tag));
}

void ModalManager::RemoveLoadLayer(std::string_view tag) {
  if (pending_.window && pending_.tag == tag) TakePending().window->CleanUp();
}

Ref<ModalLayerEx> ModalManager::Unregister(const std::string& tag) {
  auto entry = windows_.extract(tag);
  return entry ? std::move(entry.mapped()) : nullptr;
}

Ref<ModalLayerEx> ModalManager::StartClosing(const std::string& tag) {
  RemoveLoadLayer(tag);
  Ref<ModalLayerEx> window = Unregister(tag);
  // The tag stays here until the window's destructor takes it out; without it EarseRemovedLayer
  // would return early and leave the mask and z values as they were.
  if (window) closing_.insert(tag);
  return window;
}

void ModalManager::RemoveModalLayer(std::string tag) {
  const Ref<ModalLayerEx> window = StartClosing(tag);
  // A second close of the same tag ends here, without another sound or animation.
  if (!window) return;
  PlaySound("Sound.bundle/modal_close.mp3");
  window->HideLayerDown();
}

// A hide without an animation: from this call on the window is leaving and holds its buttons' touches, so that a
// second touch in this frame does not repeat what closed it.
void ModalManager::RemoveModalLayerWithOutAction(std::string tag) {
  const Ref<ModalLayerEx> window = StartClosing(tag);
  if (!window) return;
  window->SetLayerType(ModalLayerEx::LayerAppearType::None);
  window->HideLayerDown();
}

void ModalManager::DelModalLayer(std::string tag) {
  RemoveLoadLayer(tag);
  const Ref<ModalLayerEx> window = Unregister(tag);
  if (!window) return;
  window->RemoveFromParent();
  // Unregister leaves no tag in closing_, so the destructor will not put the mask right and it is
  // done here.
  CorrectAllLayer();
}

void ModalManager::RemoveAllLayer() {
  // Tags are collected first because DelModalLayer erases from the map this loop walks.
  std::vector<std::string> tags;
  for (const auto& [tag, window] : windows_) {
    if (window->GetParent()) tags.push_back(tag);
  }
  for (const std::string& tag : tags) DelModalLayer(tag);
}

ModalLayerEx* ModalManager::GetModalLayer(std::string_view tag) const {
  // A waiting window comes before a registered one of the same tag.
  if (pending_.window && pending_.tag == tag) return pending_.window;
  const auto found = windows_.find(tag);
  return found == windows_.end() ? nullptr : found->second.Get();
}

void ModalManager::CorrectAllLayer() {
  // A dying window calls back into the manager, so these die only after the registry is in order.
  std::vector<Ref<ModalLayerEx>> strays;
  std::erase_if(windows_, [&](const auto& entry) {
    const Node* parent = entry.second->GetParent();
    if (parent && parent == RunningScene()) return false;
    strays.push_back(entry.second);
    return true;
  });
  CorrectMarkLayer();
}

void ModalManager::EarseRemovedLayer(std::string_view tag, int z) {
  if (closing_.erase(std::string(tag)) == 0) return;
  for (const auto& [name, window] : windows_) {
    // Closes the gap so that NextZ stays above the rest. With 256, 257 and 258 open, closing the
    // middle one moves 258 to 257, and the next window gets 256 + 2 = 258.
    if (z >= kFirstWindowZ && window->GetParent() && window->GetZ() > z) window->SetZ(window->GetZ() - 1);
  }
  CorrectAllLayer();
}

void ModalManager::earseInvalidRemoved() {
  const Scene* scene = RunningScene();
  std::erase_if(closing_, [&](const std::string& tag) { return !scene || !scene->FindChild(tag); });
}

void ModalManager::CorrectMarkLayer() {
  Scene* scene = RunningScene();
  if (!scene || !scene->IsRunning()) return;
  Node* mask = scene->FindChild(kMaskName);
  // With windows at 256 and 257 the mask gets 256 and, added last, covers the lower window but not
  // the upper.
  if (!MaskShouldLeave()) return ShowMask(*scene, mask, TopZ() - 1);
  if (mask) FadeMaskOut(*mask);
}

bool ModalManager::MaskShouldLeave() const {
  const auto isShownOrClosing = [this](const auto& entry) {
    return entry.second->GetParent() || closing_.contains(entry.first);
  };
  return windows_.empty() || (windows_.size() == closing_.size() && std::ranges::all_of(windows_, isShownOrClosing));
}

int ModalManager::TopZ() const {
  int top = 0;
  for (const auto& [tag, window] : windows_) {
    // Windows that are registered but not on a parent do not count.
    if (window->GetParent()) top = std::max(top, window->GetZ());
  }
  return top;
}
