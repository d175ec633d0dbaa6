#pragma once

#include "rules/stage/mechanism/CHeroMechanismBase.h"

struct CHeroMechanismStarData {
  HeroOneShotState state;
  MechanismRound shape;
  PoolRef<CPoolTrack> track;
};

// Collected by any ball that touches it.
class CHeroMechanismStar final : public CHeroMechanismBaseEx {
 public:
  // A fixed star.
  void SetShape(const MechanismRound* shape);
  // A star that travels from the track's present place on, until it is collected.
  void SetShapeAttachTrack(float radius, CPoolTrack* track);
  // The collected stars of the whole chain.
  int GetStar() const;
  // For a preview that must not collect it. RestoreState undoes this.
  void SetCollected(bool collected) { data_.state.spent = collected; }

  HeroMechanismType GetType() const override { return HeroMechanismType::Star; }
  bool IsValid() const override { return !data_.state.spent; }
  int GetMechanismType() const override { return IsValid() ? MechanismType::kCircle : MechanismType::kInactive; }
  int GetTriggerType() const override;
  unsigned GetMechanismShape(void* buffer, unsigned length) const override;
  void Trigger(int cause) override { data_.state.Trigger(cause); }
  CPoolTrack* GetSelfTrack() override { return data_.track.get(); }

 private:
  Effect OnTryTakeEffect() override;
  void OnReset() override;
  void OnSaveState(MechanismStateWriter& writer) const override;
  void OnRestoreState(MechanismStateReader& reader) override;

  CHeroMechanismStarData data_;
};
