#pragma once

#include "rules/stage/rack/HeroRackLogic.h"

namespace HERO_ZONE {

inline constexpr std::uint32_t kHeroTicksPerSecond = 60;

struct CHeroLightningData {
  std::int32_t totalTime = 0;  // seconds
  std::int32_t goalTime = 0;   // seconds gained for a ball
  std::int32_t foulTime = 0;   // seconds lost for a foul
  std::int32_t passScore = 0;
  std::uint8_t timeItemsUsed = 0;
  std::int64_t runningScore = 0;
};

enum class HeroClockResult { NotRunning = -1, TimeLeft = 0, TimeUp = 1 };

// "lightning": reach the pass score before the clock, which starts with the break, runs out. Pocketed balls keep coming
// back. The stars are rated on the seconds left.
class CHeroLightningLogic final : public HeroRackLogic<CHeroLightningStatus> {
 public:
  HeroLogicType GetLogicType() const override { return HeroLogicType::Lightning; }
  bool IsCanUseItem(int seat, const HeroCheckItemNode& item) const override;
  std::int64_t GetCurrentScore() const override { return data_.runningScore; }

  const CHeroLightningData& Data() const { return data_; }
  bool IsContinue() const { return data_.runningScore < data_.passScore && status_.ticksLeft != 0; }
  // To be called every frame while the balls rest. TimeUp has ended the stage.
  HeroClockResult UnMovingTickPass(unsigned ticks);

 private:
  void OnReset() override;
  void OnResetStatus(bool full) override;
  bool OnLoad(const tinyxml2::XMLElement* stage, const char* folder) override;
  bool OnStep(const HeroCheckNode& node) override;
  bool OnIsWinner() const override { return !IsInGame() && data_.runningScore >= data_.passScore; }
  bool OnSkipTick(unsigned count, bool running) override;
  bool OnUseItem(const HeroCheckNode& node) override;
  void OnTickPassed(unsigned count) override { runningTicks_ += status_.TickPass(count, false); }
  HeroRunResult OnShotJudged(std::int64_t points) override;
  void OnBreakRestarted() override { WindClock(); }
  void EndGame() override;

  void WindClock();
  void AdjustClock();
  void TryAddTickNode(bool running);
  void ReturnShadowBalls();

  CHeroLightningData data_;
  // Passed, but not yet in the record.
  std::uint32_t restingTicks_ = 0;
  std::uint32_t runningTicks_ = 0;
};

}  // namespace HERO_ZONE
