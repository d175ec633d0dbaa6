/*
 * Holds a table's mechanisms and tracks, counts the moving balls on tracks and keeps the state of
 * the moving test. The test goes from Idle to Pending, then to Begun, and from there back to
 * Pending or Idle. StageLoan joins these parts for a prediction: it saves the owner's states,
 * shares its contents with the borrower and undoes both at the end.
 */
#include "physics/stage/CPoolStage.h"

#include <algorithm>
#include <climits>

#include "physics/field/Bed.h"

namespace KQBASE {

void CPoolStage::SetMechanism(CPoolMechanism** list, unsigned count) {
  Mechanisms mechanisms(list, list + count);
  Tracks tracks;
  for (const auto& mechanism : mechanisms) {
    if (CPoolTrack* track = mechanism->GetSelfTrack()) tracks.emplace_back(track);
    // Event tracks are asked for by rising index until null ends the list.
    for (int i = 0; CPoolTrack* track = mechanism->GetEventTrack(i, true); ++i) tracks.emplace_back(track);
  }
  SetMechanismAndTrackInternal(std::move(mechanisms), std::move(tracks));
}

void CPoolStage::SetMechanismAndTrackInternal(Mechanisms mechanisms, Tracks tracks) {
  // The arguments are held by value, so Clear cannot take away what is about to be stored, even if
  // it came from this stage.
  Clear();
  mechanisms_ = std::move(mechanisms);
  tracks_ = std::move(tracks);
}

void CPoolStage::Share(const CPoolStage& other) {
  // Clear would zero the count of a stage shared with itself, and drop its saved states.
  if (&other == this) return;
  SetMechanismAndTrackInternal(other.mechanisms_, other.tracks_);
  trackBallCount_ = other.trackBallCount_;
  test_ = other.test_;
}

void CPoolStage::Clear() {
  mechanisms_.clear();
  tracks_.clear();
  trackBallCount_ = 0;
  EndTest();
  ClearElemState();
}

void CPoolStage::Reset() {
  if (mechanisms_.empty()) return;
  trackBallCount_ = 0;
  EndTest();
  for (const auto& mechanism : mechanisms_) mechanism->Reset();
}

void CPoolStage::SaveElemState() {
  unsigned total = 0;
  // A call without a buffer just yields the size; the second loop then writes the states one
  // behind the other.
  for (const auto& mechanism : mechanisms_) total += mechanism->SaveState(nullptr, 0);
  savedStates_.resize(total);
  if (total == 0) return;
  unsigned used = 0;
  for (const auto& mechanism : mechanisms_) used += mechanism->SaveState(savedStates_.data() + used, total - used);
}

void CPoolStage::RestoreElemState() {
  if (savedStates_.empty()) return;
  std::size_t used = 0;
  for (const auto& mechanism : mechanisms_) {
    const unsigned size = mechanism->SaveState(nullptr, 0);
    // Restoring relies on the same mechanisms in the same order as when saving. The subtraction
    // cannot wrap, since `used` stays within the size.
    if (size > savedStates_.size() - used) return;
    mechanism->RestoreState(savedStates_.data() + used, size);
    used += size;
  }
}

CPoolMechanism* CPoolStage::GetMechanism(unsigned& index) const {
  while (index < mechanisms_.size() && mechanisms_[index]->GetMechanismType() == MechanismType::kInactive) ++index;
  return GetMechanismRaw(index);
}

CPoolMechanism* CPoolStage::GetMechanismRaw(unsigned index) const {
  return index < mechanisms_.size() ? mechanisms_[index].get() : nullptr;
}

CPoolTrackEx* CPoolStage::GetTrack(unsigned index) const {
  // The cast is unchecked, so each track put on a stage has to be a CPoolTrackEx.
  return index < tracks_.size() ? static_cast<CPoolTrackEx*>(tracks_[index].get()) : nullptr;
}

bool CPoolStage::IsCurrentMechanismValid() const {
  unsigned index = 0;
  return GetMechanism(index) != nullptr;
}

CDNumber CPoolStage::GetCurrentBallMaxErgodicTime() const {
  CDNumber longest;
  for (unsigned i = 0; i < GetTrackCount(); ++i) {
    const CPoolTrackEx& track = *GetTrack(i);
    if (track.IsTurnOn() && track.GetBindBall() >= 0) longest = std::max(longest, track.GetErgodicTime());
  }
  return longest;
}

int CPoolStage::StepsToTest() const {
  const CDNumber time = GetCurrentBallMaxErgodicTime();
  const int steps = GetInt(time / kDefaultStep);
  // A time of 2.5 steps gives 3, and one of exactly 2 steps stays 2. The INT_MAX test keeps the
  // addition from overflowing.
  return steps < INT_MAX && steps * kDefaultStep < time ? steps + 1 : steps;
}

bool CPoolStage::TrySetMovingTest() {
  const bool isActive = IsCurrentMechanismValid();
  // Moving track balls alone also put the stage under the test, although the answer is then false.
  if (isActive || trackBallCount_ != 0) test_ = Test::Pending;
  return isActive;
}

bool CPoolStage::TryBeginTest() {
  test_ = trackBallCount_ != 0 ? Test::Begun : Test::Idle;
  return test_ == Test::Begun;
}

bool CPoolStage::TryTurnBackToMovingTest() {
  if (test_ != Test::Begun) return false;
  test_ = Test::Pending;
  return true;
}

StageLoan::StageLoan(CPoolStage& owner, CPoolMechanismHelperEx& service, CPoolStage& borrower,
                     CPoolMechanismHelperInterface& side)
    : owner_(owner), service_(service), borrower_(borrower), ownersSide_(service.SetHelper(&side)) {
  // A stage has one store of saved states, so a second loan from the same owner must not start
  // before the first has ended.
  owner_.SaveElemState();
  borrower_.Share(owner_);
}

StageLoan::~StageLoan() {
  borrower_.Clear();
  // The owner's helper is back before the states are restored, so calls made by a mechanism
  // meanwhile reach the owner's side.
  service_.SetHelper(ownersSide_);
  owner_.RestoreElemState();
  owner_.ClearElemState();
}

}  // namespace KQBASE
