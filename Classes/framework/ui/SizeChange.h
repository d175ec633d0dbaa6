#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/core/Geometry.h"

// Changes a node's content size by an amount. Whatever else resizes the node meanwhile adds to it.
class SizeChangeBy : public engine::IntervalAction {
 public:
  static engine::ActionRef create(float seconds, engine::Size delta);
  SizeChangeBy(float seconds, engine::Size delta) : IntervalAction(seconds), delta_(delta) {}

  virtual engine::ActionRef Clone() const { return create(GetDuration(), delta_); }
  engine::ActionRef Reverse() const override { return create(GetDuration(), delta_ * -1); }
  void Apply(float progress) override;

 protected:
  void OnStart() override;
  void SetDelta(engine::Size delta) { delta_ = delta; }

 private:
  engine::Size delta_;
  engine::Size lastSet_;
  engine::Size start_;
};

// The same, by the amount that leads to a size from the one the node has at the start.
class SizeChangeTo : public SizeChangeBy {
 public:
  static engine::ActionRef create(float seconds, engine::Size end);
  SizeChangeTo(float seconds, engine::Size end) : SizeChangeBy(seconds, {}), end_(end) {}

  engine::ActionRef Clone() const override { return create(GetDuration(), end_); }
  engine::ActionRef Reverse() const override { return nullptr; }

 protected:
  void OnStart() override;

 private:
  engine::Size end_;
};
