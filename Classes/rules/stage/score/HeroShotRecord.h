#pragma once

#include "rules/stage/logic/HeroTypes.h"

namespace HERO_ZONE {

// The ball and the pocket that score extra in the next shot.
struct HeroLuck {
  static constexpr std::uint8_t kNone = 255;

  std::uint8_t ball = kNone;
  std::uint8_t pocket = kNone;

  bool operator==(const HeroLuck&) const = default;
};

// The bonuses that the pots of one shot earned, for the table scene to show.
struct HeroPotCounts {
  std::uint8_t multi = 0;  // the balls scored, when more than one
  std::uint8_t luckyHoles = 0;
  std::uint8_t luckyBalls = 0;
  std::uint8_t luckyDoubles = 0;  // the lucky ball in the lucky pocket
};

// The last shot of a lightning or endless stage.
struct HeroShotRecord {
  // The run length that each following ball reached, in pocketing order.
  std::vector<std::uint32_t> RunLengths() const;

  std::uint32_t firstRunLength = 0;  // reached by the shot's first following ball
  std::uint16_t runBits = 0;         // a 1 for each following ball, and a 0 where a new run begins
  HeroPotCounts pots;
};

// Balls pocketed in the order of their numbers, with 1 following 15. A run goes on from shot to shot.
struct HeroNumberRun {
  void Follow(const HeroBallList& pocketed, HeroShotRecord& record);

  std::uint32_t length = 0;
  std::uint8_t lastBall = 0;
};

}  // namespace HERO_ZONE
