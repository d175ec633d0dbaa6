/*
 * Moves one coordinate on each Step in one of three ways: a timed glide, which takes precedence,
 * the bookkeeping of a held drag, or free coasting with a spring at the limits. Grab, Drag and
 * Release bracket the held state. Step has to run between drags, because it supplies the times
 * from which the release speed is worked out.
 */
#include "engine/widgets/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kCoastFriction = 3;
constexpr float kOvershootFriction = 30;
constexpr float kSpringRate = 12;

constexpr float kRestSpeed = 12;
constexpr float kTopSpeed = 4000;
constexpr float kRestDistance = 0.25f;
constexpr float kOvershootGrip = 0.4f;  // the share of a drag that content beyond its limits follows
constexpr float kShortestFlickSeconds = 0.05f;

}  // namespace

void ScrollAxis::SetLimits(float lowest, float highest) {
  lowest_ = lowest;
  highest_ = highest;
  position_ = Clamp(position_);
  if (glide_) glide_->to = Clamp(glide_->to);
}

void ScrollAxis::JumpTo(float position) {
  position_ = Clamp(position);
  speed_ = 0;
  glide_.reset();
}

void ScrollAxis::GlideTo(float position, float seconds) {
  if (seconds <= 0) return JumpTo(position);
  speed_ = 0;
  glide_ = Glide{position_, Clamp(position), seconds};
}

void ScrollAxis::Grab() {
  held_ = true;
  speed_ = 0;
  glide_.reset();
  recentDrag_ = {};
}

void ScrollAxis::Drag(float distance) {
  recentDrag_.front().distance += distance;
  const float overshoot = Overshoot();
  // Undoes the resistance before adding the new distance, so dragging out and back retraces the
  // same path. With limits -100 to 0 and position 4, a drag of 5 gives 4 / 0.4 + 5 = 15, shown as
  // 15 * 0.4 = 6.
  const float unresisted = position_ - overshoot + overshoot / kOvershootGrip + distance;
  const float inside = Clamp(unresisted);
  position_ = bounce_ ? inside + (unresisted - inside) * kOvershootGrip : inside;
}

float ScrollAxis::DragSpeed() const {
  DragFrame total;
  for (const DragFrame& frame : recentDrag_) total = {total.distance + frame.distance, total.seconds + frame.seconds};
  // The least time keeps a very short flick from going wild: 10 points in 0.01 seconds count as
  // 200 points a second, not 1000.
  return std::clamp(total.distance / std::max(total.seconds, kShortestFlickSeconds), -kTopSpeed, kTopSpeed);
}

void ScrollAxis::Release(bool coast) {
  held_ = false;
  speed_ = coast && Overshoot() == 0 ? DragSpeed() : 0;
}

void ScrollAxis::Step(float seconds) {
  if (glide_) return StepGlide(seconds);
  held_ ? StepHeld(seconds) : StepFree(seconds);
}

float ScrollAxis::Clamp(float position) const { return std::clamp(position, lowest_, highest_); }

void ScrollAxis::StepHeld(float seconds) {
  // Closes the frame that Drag has been filling. Frames without movement push out the older ones,
  // so a finger that rests before lifting does not fling.
  recentDrag_.front().seconds = seconds;
  std::shift_right(recentDrag_.begin(), recentDrag_.end(), 1);
  recentDrag_.front() = {};
}

void ScrollAxis::StepGlide(float seconds) {
  glide_->elapsed += seconds;
  const float left = std::max(0.0f, 1 - glide_->elapsed / glide_->seconds);
  // Eases out: at half time left is 0.5, its cube 0.125, and 7/8 of the way is done.
  position_ = std::lerp(glide_->to, glide_->from, left * left * left);
  if (left == 0) glide_.reset();
}

void ScrollAxis::StepFree(float seconds) {
  position_ += speed_ * seconds;
  const float overshoot = Overshoot();
  speed_ *= std::exp(-(overshoot == 0 ? kCoastFriction : kOvershootFriction) * seconds);
  if (std::abs(speed_) < kRestSpeed) speed_ = 0;
  if (overshoot == 0) return;
  if (!bounce_ || std::abs(overshoot) < kRestDistance) return JumpTo(position_);
  position_ -= overshoot * (1 - std::exp(-kSpringRate * seconds));
}

}  // namespace engine
