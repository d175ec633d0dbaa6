#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action of a fixed length, told by its progress from 0 to 1. One of no length happens in its first frame.
// Start rewinds it, so it can be run again, but only on one node at a time.
class IntervalAction : public Action {
 public:
  float GetDuration() const { return duration_; }

  void Start(Node& target) final;
  void Step(float seconds) final;
  bool IsDone() const final { return done_; }

  // Brings the target to `progress`. The last call of a run has exactly 1; an easing may overshoot on the way.
  virtual void Apply(float progress) = 0;
  // The action that undoes this one. Null for one that heads for a fixed value, whose way back is not known.
  virtual Ref<IntervalAction> Reverse() const { return nullptr; }

 protected:
  explicit IntervalAction(float seconds) : duration_(seconds > 0 ? seconds : 0) {}

  // The place to take the target's starting values.
  virtual void OnStart() {}
  Node& GetTarget() const { return *target_; }

 private:
  float duration_;
  double elapsed_ = 0;
  bool done_ = false;
  Node* target_ = nullptr;
};

using ActionRef = Ref<IntervalAction>;

// Sums of frame times carry rounding errors. What is this close to its end has ended, so 0.3 s is always 18 frames.
inline constexpr float kTimeTolerance = 1e-4f;

}  // namespace engine
