/*
 * Turns frame times into progress. Step passes exactly 1 at the end, which also spares an action
 * of no length the division.
 */
#include "engine/actions/IntervalAction.h"

namespace engine {

void IntervalAction::Start(Node& target) {
  target_ = &target;
  elapsed_ = 0;
  done_ = false;
  OnStart();
}

void IntervalAction::Step(float seconds) {
  elapsed_ += seconds;
  done_ = elapsed_ + kTimeTolerance >= duration_;
  Apply(done_ ? 1 : static_cast<float>(elapsed_ / duration_));
}

}  // namespace engine
