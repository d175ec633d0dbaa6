#pragma once

#include "engine/scene/Director.h"

// Points of the design area.
struct DesignRect {
  static engine::Vec2 center() { return engine::DesignCenter(); }
  static engine::Vec2 top() { return engine::DesignSize().At(engine::anchor::kTop); }
};
