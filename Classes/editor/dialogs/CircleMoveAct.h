#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/core/Geometry.h"

// Asked for by nothing: carries its target round a centre, a step further out each frame, dotting its way.
class CircleMoveAct : public engine::IntervalAction {
 public:
  // `degrees` is the turn over `seconds`; `grow` is added to the distance's scale at each step.
  static engine::Ref<CircleMoveAct> create(float seconds, engine::Vec2 center, float grow, float degrees);

  void Apply(float progress) override;

 protected:
  CircleMoveAct(float seconds, engine::Vec2 center, float grow, float degrees)
      : IntervalAction(seconds), center_(center), grow_(grow), degrees_(degrees) {}
  void OnStart() override;

 private:
  engine::Vec2 center_;
  float grow_ = 0;
  float degrees_ = 0;
  engine::Vec2 start_;
  float scale_ = 1;
  int steps_ = 0;
};
