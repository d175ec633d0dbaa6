/*
 * Layers score values and bonuses over a recorded logic, running the base class's reset before its
 * own. Bonuses set during a game wait in pending_ and reach active_ and the record together at the
 * next full status reset.
 */
#pragma once

#include "rules/stage/logic/HeroRecordedLogic.h"
#include "rules/stage/score/CHeroScore.h"

namespace HERO_ZONE {

// Adds the stage's score values and the player's bonuses to a HeroRecordedLogic.
template <class Logic>
class HeroScored : public Logic, public CHeroProperty, public CHeroScore {
 public:
  void SetHeroProperty(const HeroCheckProperty* property) override {
    if (!property) return;
    pending_ = *property;
    if (!this->IsInGame()) active_ = pending_;
  }

 protected:
  const HeroCheckProperty* OnGetProperty() const override { return &active_; }

  void OnReset() override {
    Logic::OnReset();
    CHeroScore::ResetInternal();
  }

  void OnResetStatus(bool full) override {
    Logic::OnResetStatus(full);
    if (full) this->record_.property = active_ = pending_;
  }

  void LoadScore(const tinyxml2::XMLElement* stage) { CHeroScore::LoadInternal(stage); }

  HeroLuck DrawLuck(int ballRange, bool cueInHand) {
    const float ballRadius = this->StageSize().ballRadius * this->Scale();
    // Draws on seed_ by address, so moving this call among other users of seed_ changes what each
    // of them gets.
    return GenerateLuckyEvent(this->Table(), cueInHand, ballRadius, ballRange, &this->seed_);
  }
};

}  // namespace HERO_ZONE
