#pragma once

#include "rules/stage/rack/HeroRackLogic.h"

namespace HERO_ZONE {

struct CHeroEndlessData {
  std::int32_t lives = 0;
  std::uint32_t winningScore = 0;
  std::uint8_t continueItemsUsed = 0;
};

// "14-1": score until the lives run out or the third star is reached. The first time that no life is left, the stage
// waits for HeroItemType::Continue.
class CHeroEndlessLogic final : public HeroLivesLogic<CHeroEndlessStatus> {
 public:
  HeroLogicType GetLogicType() const override { return HeroLogicType::Endless; }
  bool IsCanUseItem(int seat, const HeroCheckItemNode& item) const override;

  const CHeroEndlessData& Data() const { return data_; }

 private:
  void OnReset() override;
  void OnResetStatus(bool full) override;
  bool OnLoad(const tinyxml2::XMLElement* stage, const char* folder) override;
  bool OnIsWinner() const override { return !IsInGame() && stageScore_ >= data_.winningScore; }
  bool OnUseItem(const HeroCheckNode& node) override;
  HeroRunResult OnShotJudged(std::int64_t points) override;

  void Revive();

  CHeroEndlessData data_;
};

}  // namespace HERO_ZONE
