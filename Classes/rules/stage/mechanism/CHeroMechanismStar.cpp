/*
 * Implements a star that stands still or rides a track. A touch merely sets a flag; when effects
 * are taken the star is spent and its track stops, and a reset makes it collectable again. A
 * track's state is saved behind the flags and must be read back in that order.
 */
#include "rules/stage/mechanism/CHeroMechanismStar.h"

void CHeroMechanismStar::SetShape(const MechanismRound* shape) {
  data_.shape = *shape;
  data_.track = {};
}

void CHeroMechanismStar::SetShapeAttachTrack(float radius, CPoolTrack* track) {
  data_.shape = {.radius = radius};
  data_.track = PoolRef(track);
  if (!track) return;
  track->TurnOn(true);
  // Follows TurnOn so that the state marked as initial is a running one.
  track->ThisIsInitState();
}

int CHeroMechanismStar::GetStar() const {
  // Going back to the head first gives the same total from any star: with two of three spent, each
  // answers 2.
  const CHeroMechanismBase* star = this;
  while (star->GetPrevMechanism()) star = star->GetPrevMechanism();
  int collected = 0;
  for (; star; star = star->GetNextMechanism()) collected += !star->IsValid();
  return collected;
}

int CHeroMechanismStar::GetTriggerType() const {
  return TriggerFlag::kOnCrossing | TriggerFlag::kWhileAtRest | TriggerFlag::kFixedBalls;
}

unsigned CHeroMechanismStar::GetMechanismShape(void* buffer, unsigned length) const {
  VectorF2 centre{data_.shape.x, data_.shape.y};
  // A travelling star has no place of its own in data_.shape; the track supplies it.
  if (data_.track) data_.track->GetPos(&centre);
  return CopyShape(MechanismRound{centre.x, centre.y, data_.shape.radius}, buffer, length);
}

CHeroMechanismBase::Effect CHeroMechanismStar::OnTryTakeEffect() {
  if (!data_.state.TryFire()) return Effect::None;
  if (data_.track) data_.track->TurnOn(false);
  return Effect::OnEvents;
}

void CHeroMechanismStar::OnReset() {
  data_.state = {};
  if (data_.track) data_.track->Reset();
}

void CHeroMechanismStar::OnSaveState(MechanismStateWriter& writer) const {
  data_.state.Save(writer);
  if (data_.track) writer.PutStateOf(*data_.track);
}

void CHeroMechanismStar::OnRestoreState(MechanismStateReader& reader) {
  data_.state.Restore(reader);
  if (data_.track) reader.GetStateOf(*data_.track);
}
