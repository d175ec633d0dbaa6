/*
 * Implements a hole switch that fires once and a pad whose two halves work one switch. The halves
 * live in one parent and share its state, so Trigger on either may request a change, which waits
 * there until a half takes effect.
 */
#include "rules/stage/mechanism/HeroSwitches.h"

CHeroMechanismBase::Effect CHeroMechanismHole::OnTryTakeEffect() {
  if (!data_.state.TryFire()) return Effect::None;
  // The hole sends only on, so it adds to its events' counts and takes nothing back until a reset.
  return Events().Trigger(true) ? Effect::OnEvents : Effect::OnItself;
}

CHeroMechanismDoubleParent::Halves CHeroMechanismDoubleParent::Create(std::uint32_t color) {
  using Half = PoolRef<CHeroMechanismDouble>;
  auto* parent = new CHeroMechanismDoubleParent(color);
  return {Half::Adopt(&parent->first_), Half::Adopt(&parent->second_)};
}

CHeroMechanismDouble::CHeroMechanismDouble(CHeroMechanismDoubleParent& parent)
    : CHeroMechanismBase(parent), parent_(parent) {}

std::uint32_t CHeroMechanismDouble::GetColor() const { return parent_.color_; }

bool CHeroMechanismDouble::IsFirst() const { return this == &parent_.first_; }

bool CHeroMechanismDouble::IsTurnOn() const { return parent_.state_.pair.on; }

CHeroMechanismBase* CHeroMechanismDouble::GetAssociatedMechanism(unsigned index) {
  if (index > 1) return nullptr;
  return index == 0 ? &parent_.first_ : &parent_.second_;
}

int CHeroMechanismDouble::GetTriggerType() const {
  return TriggerFlag::kByCentre | TriggerFlag::kOnCrossing | TriggerFlag::kOnResting;
}

void CHeroMechanismDouble::Trigger(int cause) {
  auto& state = parent_.state_;
  bool& occupied = IsFirst() ? state.firstOccupied : state.secondOccupied;
  occupied = FlagAfter(occupied, cause);
  // A ball on the first half alone asks for on, on the second alone for off. With both or neither
  // occupied the last request stands, so a ball that leaves the pad does not switch it back.
  if (state.firstOccupied != state.secondOccupied) state.pair.Request(state.firstOccupied);
}

// The half that is asked first uses up the change, so the other does not send it again.
CHeroMechanismBase::Effect CHeroMechanismDouble::OnTryTakeEffect() { return parent_.state_.pair.TakeEffect(Events()); }

void CHeroMechanismDouble::OnReset() {
  if (IsFirst()) parent_.state_ = {};
}

void CHeroMechanismDouble::OnSaveState(MechanismStateWriter& writer) const {
  const auto& state = parent_.state_;
  // The second half writes nothing, and OnRestoreState makes the same test to stay in step.
  if (IsFirst())
    writer.Put(MechanismFlags{state.pair.on, state.pair.pending, state.firstOccupied, state.secondOccupied});
}

void CHeroMechanismDouble::OnRestoreState(MechanismStateReader& reader) {
  if (!IsFirst()) return;
  const auto flags = reader.Get<MechanismFlags>();
  // changePending starts out false, but a pending value that differs from on still takes effect.
  parent_.state_ = {{.on = flags.first != 0, .pending = flags.second != 0}, flags.third != 0, flags.fourth != 0};
}
