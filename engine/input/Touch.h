#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

// One finger. Places are scene points; Node::ToLocal brings them into a node.
struct Touch {
  int id = 0;
  Vec2 location{};
  Vec2 previous{};
  Vec2 start{};

  Vec2 Delta() const { return location - previous; }
};

// A new touch is offered to the listeners of the running scene, the node drawn last first, wherever it falls and
// whether or not the node is visible: `began` decides, usually by Node::IsHit. Returning true claims the touch, and
// only claimers hear the rest of it.
struct TouchListener {
  std::function<bool(const Touch&)> began{};
  std::function<void(const Touch&)> moved{};
  std::function<void(const Touch&)> ended{};
  std::function<void(const Touch&)> cancelled{};
  // A touch that this listener claims is offered to no other. Read after `began` returns.
  bool swallows = true;
  bool enabled = true;
  // A button's listener. Once one button claims a touch, no other button is offered it, even when the first lets
  // the touch through to the listeners behind it, such as the list the buttons are in.
  bool button = false;
};

// In units of gravity, along the screen's axes.
struct Acceleration {
  float x = 0, y = 0, z = 0;
};

}  // namespace engine
