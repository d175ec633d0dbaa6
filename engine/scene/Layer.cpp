/*
 * Gives a layer its size, anchor and handlers. The listener's lambdas call the virtual handlers,
 * so a subclass only overrides those.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
  SetContentSize(DesignSize());
  SetAnchor(anchor::kCenter);
  SetPositionIgnoresAnchor(true);
}

TouchListener* Layer::ListenForTouches(bool swallows) {
  // Asks the node rather than testing for null, since the listener may have been removed and the
  // pointer left behind.
  if (!HasTouchListener(listener_)) {
    listener_ = AddTouchListener({.began = [this](const Touch& touch) { return OnTouchBegan(touch); },
                                  .moved = [this](const Touch& touch) { OnTouchMoved(touch); },
                                  .ended = [this](const Touch& touch) { OnTouchEnded(touch); },
                                  .cancelled = [this](const Touch& touch) { OnTouchCancelled(touch); }});
  }
  listener_->swallows = swallows;
  return listener_;
}

void Layer::SetTouchEnabled(bool enabled) {
  // Disabling keeps the listener and its `swallows`; without one, only enabling has to create it.
  if (HasTouchListener(listener_)) {
    listener_->enabled = enabled;
  } else if (enabled) {
    ListenForTouches();
  }
}

void Layer::ListenForBackKey() {
  SetBackKeyHandler([this] { OnBackKey(); });
}

}  // namespace engine
