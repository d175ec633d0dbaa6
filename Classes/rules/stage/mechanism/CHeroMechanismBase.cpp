/*
 * Carries what stars and switches have in common: lifetime, state and the moment when a change
 * takes effect. Each operation calls a hook of the concrete kind, and only a chain's main
 * mechanism handles the shared events, so they are reset and saved once. Saving and restoring must
 * visit the same parts in the same order.
 */
#include "rules/stage/mechanism/CHeroMechanismBase.h"

int CHeroMechanismBase::Release() {
  // Copied out because core_ owns this object: after the delete no member may be read.
  const int left = --core_.references;
  if (left == 0) delete &core_;
  return left;
}

void CHeroMechanismBase::SetHelper(CPoolMechanismHelper* helper) {
  if (IsMainMechanism()) core_.events.SetHelper(helper);
  OnSetHelper(helper);
}

void CHeroMechanismBase::Reset() {
  OnReset();
  if (IsMainMechanism()) core_.events.ResetStatus();
}

unsigned CHeroMechanismBase::SaveState(void* buffer, unsigned length) const {
  return WriteMechanismBytes(buffer, length, [&](MechanismStateWriter& writer) {
    OnSaveState(writer);
    if (IsMainMechanism()) core_.events.SaveState(writer);
  });
}

void CHeroMechanismBase::RestoreState(const void* buffer, unsigned length) {
  ReadMechanismBytes(*this, buffer, length, [&](MechanismStateReader& reader) {
    OnRestoreState(reader);
    if (IsMainMechanism()) core_.events.RestoreState(reader);
  });
}

int CHeroMechanismBase::TryTakeEffect() {
  const Effect effect = OnTryTakeEffect();
  if (effect != Effect::None && core_.notify && !IsDisableNotify()) core_.notify->OnMechanismNotify(this, IsTurnOn());
  return effect == Effect::OnEvents;
}

void CHeroMechanismBase::NotifyFallInHole(int ball, bool back) {
  if (IsMainMechanism()) core_.events.NotifyFallInHole(ball, back);
}

CPoolTrack* CHeroMechanismBase::GetEventTrack(int index, bool mainOnly) {
  if (mainOnly && !IsMainMechanism()) return nullptr;
  return core_.events.GetTrackByIndex(static_cast<unsigned>(index));
}

void HeroSwitchState::Request(bool wanted) {
  pending = wanted;
  if (pending != on) changePending = true;
}

CHeroMechanismBase::Effect HeroSwitchState::TakeEffect(CHeroTriggerEvents& events) {
  using enum CHeroMechanismBase::Effect;
  const bool wasAsked = std::exchange(changePending, false);
  if (pending == on && !wasAsked) return None;
  // A request made and withdrawn while off sends on, then off, so the events' counts end where
  // they began.
  const bool pulsed = pending == on && events.Trigger(!on);
  on = pending;
  // The call stands before pulsed so that it runs in either case; the other way round, a pulse
  // would skip it and leave the counts off by one.
  return events.Trigger(on) || pulsed ? OnEvents : OnItself;
}

// The exchange runs only once triggered is set, so asking early does not use up the one shot.
bool HeroOneShotState::TryFire() { return triggered && !std::exchange(spent, true); }

void HeroOneShotState::Restore(MechanismStateReader& reader) {
  const auto flags = reader.Get<MechanismFlags>();
  spent = flags.first;
  triggered = flags.second;
}
