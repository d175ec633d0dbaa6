#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// The root of one screen.
class Scene : public Layer {};

// How one scene gives way to the next.
struct Transition {
  float seconds = 0;

  // The old scene turns edge-on while it shrinks, and the new one turns back while it grows.
  static constexpr Transition ZoomFlip(float seconds = 0.3f) { return {seconds}; }
};

}  // namespace engine
