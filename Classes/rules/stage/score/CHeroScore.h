#pragma once

#include "framework/stage/StageXml.h"
#include "physics/CPoolBase.h"
#include "rules/stage/score/CHeroProperty.h"
#include "rules/stage/score/HeroShotRecord.h"

namespace HERO_ZONE {

// The balls from which a lucky one is drawn. A range of 1 to 15 stands for the balls from 1 to that number.
enum HeroLuckyRange { kLuckyGroups = 64, kLuckySolids, kLuckyStripes, kLuckyBlack, kLuckyAll };

// What each scoring action is worth: the stage's value plus the player's bonus.
class CHeroScore {
 public:
  // For one ball.
  std::uint64_t GetBaseScore() const;
  // For the n-th pocketing shot in a row.
  std::uint64_t GetComboScore(unsigned n) const;
  // For the n-th ball of a number run.
  std::uint64_t GetNumberScore(unsigned n) const;
  std::uint64_t GetLuckyBallScore() const;
  std::uint64_t GetLuckyHoleScore() const;
  // For n balls in one shot.
  std::uint64_t GetMultiScore(unsigned n) const;
  std::uint64_t GetLuckyDoubleScore() const;
  std::uint64_t GetClearanceScore() const;

  // Draws from `seed` with NcRand. Unless the cue ball is in hand, only a pocket with a makeable ball can be lucky.
  HeroLuck GenerateLuckyEvent(const CPoolBase* table, bool cueInHand, float ballRadius, int ballRange,
                              std::int32_t* seed) const;

 protected:
  ~CHeroScore() = default;

  // Null for a player without bonuses.
  virtual const HeroCheckProperty* OnGetProperty() const { return nullptr; }

  void LoadInternal(const tinyxml2::XMLElement* stage);
  void ResetInternal() { values_ = {}; }

  // Each returns the points and notes in `counts` what earned them.
  std::int64_t ScorePots(unsigned balls, unsigned shotsInRow, HeroPotCounts& counts) const;
  std::int64_t ScoreLuck(const CPoolBase& table, const HeroBallList& balls, HeroLuck luck, HeroPotCounts& counts) const;

 private:
  struct Values {
    std::uint32_t base = 10;
    std::uint32_t luckyBall = 100;
    std::uint32_t luckyHole = 100;
    std::uint32_t luckyDouble = 200;
    std::uint32_t clearance = 1000;
    std::uint16_t luckyBallChance = 0;  // thousandths
    std::uint16_t luckyHoleChance = 0;
  };

  HeroCheckProperty Bonus() const;

  Values values_;
};

}  // namespace HERO_ZONE
