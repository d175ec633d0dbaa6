#pragma once

#include "physics/TableRecords.h"
#include "rules/stage/score/HeroShotRecord.h"

namespace HERO_ZONE {

// The state of a solo game on a table that is racked again and again.
struct HeroRackStatus {
  static constexpr std::uint8_t kFullRack = 15;

  // The verdict: Potted, Missed, Foul, or Rerack for a cue ball lost on the break.
  void Judge(const CPoolInfo& info, bool mustTouchBall);

  std::uint32_t shotsInRow = 0;  // that pocketed a ball
  HeroNumberRun run;
  bool breakPending = true;
  bool cueInHand = true;
  std::uint8_t ballsLeft = kFullRack;
  HeroShotResult lastResult = HeroShotResult::None;
  HeroLuck luck;
  HeroShotRecord shot;
};

// Every miss and foul after the break costs a life.
struct CHeroEndlessStatus : HeroRackStatus {
  void Handle(const CPoolInfo& info, const HeroBallList& pocketed);

  std::int32_t livesLeft = 0;
};

// As CHeroEndlessStatus, with number runs.
struct CHeroNewEndlessStatus : CHeroEndlessStatus {
  void Handle(const CPoolInfo& info, const HeroBallList& pocketed);
};

// A ball that returns to the table at the end of the next shot, if its place is still free.
struct HeroShadowBall {
  static constexpr std::int32_t kNone = -1;

  std::int32_t ball = kNone;
  VectorF2 position;
};

using HeroShadowBalls = std::array<HeroShadowBall, 2>;

// Time is counted in ticks of a sixtieth of a second.
struct CHeroLightningStatus : HeroRackStatus {
  void Handle(const CPoolInfo& info, const HeroBallList& pocketed);
  // Takes the ticks from the bonus first, unless `forced`. Returns how many there were to take.
  std::uint32_t TickPass(std::uint32_t ticks, bool forced);
  void ClearShadow() { shadows = {}; }

  std::uint32_t ticksLeft = 0;
  std::uint32_t bonusTicks = 0;  // from items; the clock stands while they last
  HeroShadowBalls shadows;
};

}  // namespace HERO_ZONE
