/*
 * Declares the endless mode whose progress and rating are kept apart: runningScore decides whether
 * the stage is passed, the inherited stageScore_ how well.
 */
#pragma once

#include "rules/stage/rack/HeroRackLogic.h"

namespace HERO_ZONE {

// The first two values come from the stage file and outlast a reset of the status, the other two
// are zeroed by it.
struct CHeroNewEndlessData {
  std::int32_t lives = 0;
  std::int32_t passScore = 0;
  std::uint8_t lifeItemsUsed = 0;
  std::int64_t runningScore = 0;
};

// "N14-1": reach the pass score before the lives run out. The stars are rated on the lives left.
class CHeroNewEndlessLogic final : public HeroLivesLogic<CHeroNewEndlessStatus> {
 public:
  HeroLogicType GetLogicType() const override { return HeroLogicType::NewEndless; }
  bool IsCanUseItem(int seat, const HeroCheckItemNode& item) const override;
  std::int64_t GetCurrentScore() const override { return data_.runningScore; }

  const CHeroNewEndlessData& Data() const { return data_; }

 private:
  void OnReset() override;
  void OnResetStatus(bool full) override;
  bool OnLoad(const tinyxml2::XMLElement* stage, const char* folder) override;
  // Not true during play, even once the score is reached.
  bool OnIsWinner() const override { return !IsInGame() && data_.runningScore >= data_.passScore; }
  bool OnUseItem(const HeroCheckNode& node) override;
  HeroRunResult OnShotJudged(std::int64_t points) override;

  CHeroNewEndlessData data_;
};

}  // namespace HERO_ZONE
