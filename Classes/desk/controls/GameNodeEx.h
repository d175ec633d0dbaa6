#pragma once

#include "engine/scene/Layer.h"
#include "framework/resources/ResAutoPool.h"

class DeskLayer;

// A panel of the table view. It does not listen for touches: the view asks IsTouched and calls its touch handlers.
class GameNodeEx : public engine::Layer, public ResAutoPool {
 public:
  virtual bool IsTouched(const engine::Touch& /*touch*/) { return false; }
  void OnTouchCancelled(const engine::Touch& touch) override { OnTouchEnded(touch); }

 protected:
  explicit GameNodeEx(DeskLayer* desk) : desk_(desk) {}

  DeskLayer* desk_;
};
