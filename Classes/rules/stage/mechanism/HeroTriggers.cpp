/*
 * Turns the status of a group of switches into what happens to a ball: it is shown or hidden, put
 * at one of two places, or carried by a track. Showing and teleporting go through the helper and
 * stop once the ball is pocketed, until it comes back or the event is reset. A track is driven
 * directly.
 */
#include "rules/stage/mechanism/HeroTriggers.h"

void HeroBallEvent::NotifyFallInHole(int ball, bool back) {
  if (ball == ball_) gone_ = !back;
}

bool HeroBallEvent::OnStatusChanged(bool active) {
  if (gone_) return false;
  switched_ = active;
  // Without a helper only the flag is kept, and OnSetHelper applies it later.
  if (Helper()) Apply(*Helper());
  return true;
}

void HeroBallEvent::OnResetStatus() {
  gone_ = false;
  OnStatusChanged(false);
}

void HeroBallEvent::OnRestoreState(MechanismStateReader& reader) {
  const auto flags = reader.Get<MechanismFlags>();
  gone_ = flags.first;
  switched_ = flags.second;
}

void CHeroTriggerShow::NotifyFallInHole(int ball, bool back) {
  if (ball != GetAssociatedBall()) return;
  HeroBallEvent::NotifyFallInHole(ball, back);
  if (auto* listener = Listener()) listener->OnVirtualBallNotify(ball, !back);
}

void CHeroTriggerTeleport::Apply(CPoolMechanismHelper& helper) const {
  helper.SetBallPos(GetAssociatedBall(), IsAtAnother() ? &data_.another : &data_.one);
}

void CHeroTriggerMove::AttachTrack(CPoolTrack* track) {
  data_.track = PoolRef(track);
  if (track) track->ThisIsInitState();
}

bool CHeroTriggerMove::OnStatusChanged(bool active) {
  // The switches invert the default: with defaultOn true, an active status of true gives false and
  // the track stops.
  data_.on = active != data_.defaultOn;
  if (data_.track) data_.track->TurnOn(data_.on);
  return true;
}

void CHeroTriggerMove::OnResetStatus() {
  if (data_.track) data_.track->Reset();
  OnStatusChanged(false);
}

void CHeroTriggerMove::OnSaveState(MechanismStateWriter& writer) const {
  writer.Put(MechanismFlags{data_.on});
  if (data_.track) writer.PutStateOf(*data_.track);
}

void CHeroTriggerMove::OnRestoreState(MechanismStateReader& reader) {
  data_.on = reader.Get<MechanismFlags>().first;
  if (data_.track) reader.GetStateOf(*data_.track);
}
