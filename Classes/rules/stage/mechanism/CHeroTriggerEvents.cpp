/*
 * Decides when enough switches are on for an event to act on its ball. A switch passes its change
 * to its events, and each of them counts it and acts only when the count crosses needed_. That
 * number grows with every AddEvent and is neither reset nor saved, so a saved state fits only
 * events wired to the same switches.
 */
#include "rules/stage/mechanism/CHeroTriggerEvents.h"

#include <algorithm>

int CHeroTriggerEventBase::Release() {
  const int left = --references_;
  if (left == 0) delete this;
  return left;
}

void CHeroTriggerEventBase::SetHelper(CPoolMechanismHelper* helper) {
  // Stored before the hook, which reaches the table through Helper(). Null only detaches.
  helper_ = PoolRef(helper);
  if (helper) OnSetHelper();
}

bool CHeroTriggerEventBase::Trigger(bool on) {
  if (needed_ < 1) return false;
  const bool wasActive = IsActived();
  // With needed_ at 2, the first switch brings the count to 1 and nothing happens, the second
  // activates the event, and either one going off ends it. The count stays changed even if
  // OnStatusChanged refuses, so that later changes still balance.
  switchesOn_ += on ? 1 : -1;
  const bool active = IsActived();
  if (active == wasActive || !OnStatusChanged(active)) return false;
  if (auto* listener = Listener()) listener->OnEventNotify(this, active);
  return true;
}

void CHeroTriggerEventBase::ResetStatus() {
  switchesOn_ = 0;
  OnResetStatus();
}

unsigned CHeroTriggerEventBase::SaveState(void* buffer, unsigned length) const {
  return WriteMechanismBytes(buffer, length, [&](MechanismStateWriter& writer) {
    writer.Put(switchesOn_);
    OnSaveState(writer);
  });
}

bool CHeroTriggerEventBase::RestoreState(const void* buffer, unsigned length) {
  return ReadMechanismBytes(*this, buffer, length, [&](MechanismStateReader& reader) {
    switchesOn_ = reader.Get<std::int32_t>();
    OnRestoreState(reader);
  });
}

void CHeroTriggerEvents::AddEvent(CHeroTriggerEventBase* event) {
  event->IncreaseActiveValue();
  events_.emplace_back(event);
  // Events without a track are left out, so a track's index can differ from its event's.
  if (CPoolTrack* track = event->GetEventTrack()) tracks_.emplace_back(track);
}

void CHeroTriggerEvents::Clear() {
  events_.clear();
  tracks_.clear();
}

bool CHeroTriggerEvents::Trigger(bool on) {
  bool changed = false;
  // The |= does not stop at the first true, so every event counts the change.
  for (const auto& event : events_) changed |= event->Trigger(on);
  return changed;
}

void CHeroTriggerEvents::SetHelper(CPoolMechanismHelper* helper) {
  for (const auto& event : events_) event->SetHelper(helper);
}

void CHeroTriggerEvents::ResetStatus() {
  for (const auto& event : events_) event->ResetStatus();
}

void CHeroTriggerEvents::NotifyFallInHole(int ball, bool back) {
  for (const auto& event : events_) event->NotifyFallInHole(ball, back);
}

bool CHeroTriggerEvents::IsValid() const {
  return std::ranges::any_of(events_, [](const auto& event) { return event->IsValid(); });
}

void CHeroTriggerEvents::SaveState(MechanismStateWriter& writer) const {
  for (const auto& event : events_) writer.PutStateOf(*event);
}

void CHeroTriggerEvents::RestoreState(MechanismStateReader& reader) {
  for (const auto& event : events_) reader.GetStateOf(*event);
}

CHeroTriggerEventBase* CHeroTriggerEvents::GetEventByIndex(unsigned index) const {
  return index < events_.size() ? events_[index].get() : nullptr;
}
