/*
 * Resizes a node by adding a growing share of a delta to its starting size; SizeChangeTo works the
 * delta out on starting.
 */
#include "framework/ui/SizeChange.h"

#include "engine/scene/Node.h"

using namespace engine;

ActionRef SizeChangeBy::create(float seconds, Size delta) { return Create<SizeChangeBy>(seconds, delta); }

void SizeChangeBy::OnStart() { lastSet_ = start_ = GetTarget().GetContentSize(); }

void SizeChangeBy::Apply(float progress) {
  // What others added since the last step moves the start along. With start 100 and delta 50, half
  // way sets 125; if someone makes it 135, start becomes 110 and the end is 160.
  start_ = start_ + (GetTarget().GetContentSize() - lastSet_);
  lastSet_ = start_ + delta_ * progress;
  GetTarget().SetContentSize(lastSet_);
}

ActionRef SizeChangeTo::create(float seconds, Size end) { return Create<SizeChangeTo>(seconds, end); }

void SizeChangeTo::OnStart() {
  SizeChangeBy::OnStart();
  SetDelta(end_ - GetTarget().GetContentSize());
}
