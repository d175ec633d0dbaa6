/*
 * Holds a stage's mechanisms, passes their notices on and keeps the set of balls that count as
 * present while hidden. Adding a mechanism connects it and, if it is the main one of its chain,
 * the events too. The ball set is not part of the saved state: it is derived from the events, so
 * it must be worked out again after they are reset or restored.
 */
#include "rules/stage/mechanism/CHeroMechanisms.h"

#include <algorithm>

#include "rules/stage/mechanism/CHeroMechanismStar.h"

namespace {

void Connect(CHeroMechanismBase& mechanism, CHeroMechanismNotify* notify) {
  mechanism.SetMechanismNotify(notify);
  // The chain shares its events, so connecting them through the main mechanism is enough.
  if (!mechanism.IsMainMechanism()) return;
  for (const auto& event : mechanism.GetEvents()) event->SetNotfiy(notify);
}

bool HasRunningTrack(CHeroMechanismBase& mechanism) {
  // Asking for the main mechanism only gives null at once for the others, so a chain's event
  // tracks are not checked again for every switch.
  for (int index = 0; const CPoolTrack* track = mechanism.GetEventTrack(index, true); ++index) {
    if (track->IsTurnOn()) return true;
  }
  return mechanism.GetSelfTrack() && mechanism.GetSelfTrack()->IsTurnOn();
}

}  // namespace

void CHeroMechanisms::AddMechanism(CHeroMechanismBase* mechanism) {
  Connect(*mechanism, this);
  MarkVirtualBalls(*mechanism);
  mechanisms_.emplace_back(mechanism);
}

void CHeroMechanisms::Clear() {
  // A table may hold them for longer than this set lives.
  for (const auto& mechanism : mechanisms_) Connect(*mechanism, nullptr);
  mechanisms_.clear();
  virtualBalls_.reset();
}

CHeroMechanismBase* CHeroMechanisms::GetMechanismByIndex(unsigned index) const {
  return index < mechanisms_.size() ? mechanisms_[index].get() : nullptr;
}

CHeroMechanismBase* CHeroMechanisms::GetMechanismByName(const char* name, unsigned n) const {
  const std::string_view wanted = name ? name : "";
  for (const auto& mechanism : mechanisms_) {
    // n falls only on a matching name: for n = 1 the first match lowers it to 0 and the second is
    // returned.
    if (mechanism->GetName() == wanted && n-- == 0) return mechanism.get();
  }
  return nullptr;
}

std::vector<CPoolMechanism*> CHeroMechanisms::GetMechanismsDim() const {
  std::vector<CPoolMechanism*> list;
  for (const auto& mechanism : mechanisms_) list.push_back(mechanism.get());
  return list;
}

bool CHeroMechanisms::IsAnyTrackTurnOn() const {
  return std::ranges::any_of(mechanisms_, [](const auto& mechanism) { return HasRunningTrack(*mechanism); });
}

int CHeroMechanisms::GetStar() const {
  for (const auto& mechanism : mechanisms_) {
    // The first star found answers for its whole chain. Adding up the answers of three stars with
    // two collected would give 6.
    if (const auto* star = dynamic_cast<const CHeroMechanismStar*>(mechanism.get())) return star->GetStar();
  }
  return 0;
}

void CHeroMechanisms::ResetStatus() {
  virtualBalls_.reset();
  for (const auto& mechanism : mechanisms_) MarkVirtualBalls(*mechanism);
}

void CHeroMechanisms::MarkVirtualBalls(const CHeroMechanismBase& mechanism) {
  if (!mechanism.IsMainMechanism()) return;
  for (const auto& event : mechanism.GetEvents()) {
    const int ball = event->GetAssociatedBall();
    // Only ever sets bits, so ResetStatus has to clear the set before it comes here.
    if (event->IsVirtualOnPool() && IsBall(ball)) virtualBalls_.set(static_cast<std::size_t>(ball));
  }
}

unsigned CHeroMechanisms::SaveState(void* buffer, unsigned length) const {
  return WriteMechanismBytes(buffer, length, [&](MechanismStateWriter& writer) {
    // No index or name is written here, so a restore needs the same mechanisms in the same order.
    for (const auto& mechanism : mechanisms_) writer.PutStateOf(*mechanism);
  });
}

bool CHeroMechanisms::RestoreState(const void* buffer, unsigned length) {
  return ReadMechanismBytes(*this, buffer, length, [&](MechanismStateReader& reader) {
    for (const auto& mechanism : mechanisms_) reader.GetStateOf(*mechanism);
    // Must come last, since it asks the events about the state just read.
    ResetStatus();
  });
}

void CHeroMechanisms::OnEventNotify(const CHeroTriggerEventBase* event, bool on) {
  if (notify_) notify_->OnEventNotify(event, on);
}

void CHeroMechanisms::OnMechanismNotify(const CHeroMechanismBase* mechanism, bool on) {
  if (starNotify_ && mechanism->GetType() == HeroMechanismType::Star) starNotify_->AddStar();
  if (notify_) notify_->OnMechanismNotify(mechanism, on);
}

void CHeroMechanisms::OnVirtualBallNotify(int ball, bool gone) {
  // Updated before the notice goes on, so a receiver that calls IsVirtualOnPool sees the new
  // state.
  if (IsBall(ball)) virtualBalls_[static_cast<std::size_t>(ball)] = !gone;
  if (notify_) notify_->OnVirtualBallNotify(ball, gone);
}
