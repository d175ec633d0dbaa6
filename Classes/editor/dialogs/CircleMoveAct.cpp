/*
 * Moves its target by counting calls of Apply instead of using the progress it is given. OnStart
 * fixes the starting point, and each step works out the new position from that point, not from the
 * last position.
 */
#include "editor/dialogs/CircleMoveAct.h"

#include <cmath>

#include "engine/render/DrawNode.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

Ref<CircleMoveAct> CircleMoveAct::create(float seconds, Vec2 center, float grow, float degrees) {
  return Ref<CircleMoveAct>(new CircleMoveAct(seconds, center, grow, degrees));
}

void CircleMoveAct::OnStart() {
  start_ = GetTarget().GetPosition();
  scale_ = 1;
  steps_ = 0;
}

void CircleMoveAct::Apply(float /*progress*/) {
  ++steps_;
  // The scale grows by addition: with a `grow_` of 0.1 it is 1.1 after the first step and 1.2
  // after the second.
  scale_ += grow_;
  // The turn of one frame, whatever the progress says: an action of no length turns all at once.
  const float seconds = GetDuration();
  const float perFrame = seconds > 0 ? degrees_ / seconds / static_cast<float>(kFramesPerSecond) : degrees_;
  const double radians = static_cast<double>(steps_) * perFrame / 57.29577951308232;
  const Vec2 offset = start_ - center_;
  const auto cos = static_cast<float>(std::cos(radians));
  const auto sin = static_cast<float>(std::sin(radians));
  const Vec2 at = center_ + Vec2(offset.x * cos - offset.y * sin, offset.x * sin + offset.y * cos) * scale_;
  Node& target = GetTarget();
  target.SetPosition(at);
  // The position is in the parent's coordinates, so the dot goes into the parent.
  if (Node* parent = target.GetParent()) parent->Add<DrawNode>()->DrawDot(at, 3, Color{128, 128, 128});
}
