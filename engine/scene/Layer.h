#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node of the design size that is placed by its bottom left corner and scales about its middle.
class Layer : public Node {
 public:
  Layer();

  // Sends touches to the four handlers below. The layer keeps one such listener however often this is called.
  TouchListener* ListenForTouches(bool swallows = true);
  void SetTouchEnabled(bool enabled);
  // Sends the back key to OnBackKey.
  void ListenForBackKey();

  // Returns whether the layer claims the touch.
  virtual bool OnTouchBegan(const Touch& /*touch*/) { return true; }
  virtual void OnTouchMoved(const Touch& /*touch*/) {}
  virtual void OnTouchEnded(const Touch& /*touch*/) {}
  virtual void OnTouchCancelled(const Touch& /*touch*/) {}
  virtual void OnBackKey() {}

 private:
  TouchListener* listener_ = nullptr;
};

}  // namespace engine
