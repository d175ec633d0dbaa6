#pragma once

#include <set>
#include <tuple>

#include "rules/robot/ShotFinder.h"

namespace MPLOGIC_SKQ {

// Sizes in view units, with a scale of 1.
using AIPoolParam = HERO_ZONE::AIPoolParam;
using CSkqAIParam = HERO_ZONE::CHeroAIParam;
// Snooker balls never leave the bed, so z stays 0.
using SKQVECTOR2 = HERO_ZONE::HEROVECTOR3;
using SKQVECTOR2_BOOL = HERO_ZONE::CushionPoint;
using HERO_ZONE::GetRandomAimerPos;

struct SKQVECTOR2COMPARER {
  bool operator()(const SKQVECTOR2& a, const SKQVECTOR2& b) const { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
};
using AimSet = std::set<SKQVECTOR2, SKQVECTOR2COMPARER>;

// The balls a snooker robot plays for: also the rule mode of its predictions.
enum SnookerGroup : int { kFreeBall = 0, kReds = 1, kColours = 2, kLowestColour = 3 };

// The table's lines and spots as the robot works them out, in view units.
struct SnookerMarkings {
  explicit SnookerMarkings(const AIPoolParam& pool)
      : margin(pool.length / 1024),
        baulkX(-0.2935f * pool.length),
        dRadius(0.16423f * pool.width),
        pinkX(0.1834764f * pool.length),
        blackX(0.407725f * pool.length) {}

  float margin;  // kept from every boundary
  float baulkX;
  float dRadius;
  float pinkX;
  float blackX;
};

// Moves the cue ball to a random free spot in the D. When the D is full it finds a spot near it, and returns false.
bool GetRandomCuePos(const AIPoolParam& pool, CPoolBase& table, const HERO_ZONE::Dice& dice, SKQVECTOR2& spot);

// The shot finder for the snooker table, drawing from the process-wide mp_rand.
class CSkqAI : public HERO_ZONE::ShotFinder {
 public:
  CSkqAI();

  // Avoids the `earlierAims` while there is any other shot.
  std::optional<HERO_ZONE::tacticResult> GetAIAimerPos(const HERO_ZONE::ShotContext& shot, unsigned combo,
                                                       const AimSet& earlierAims);
  HERO_ZONE::CuePlacement GetAIPutPos(CPoolBase& table, int group) {
    return ShotFinder::GetAIPutPos(table, group, false);
  }
  SKQVECTOR2 PlaceAtRandom(CPoolBase& table, bool anywhere) const override;

 private:
  BallRange RangeOf(const CPoolBase& table, int group) const override;
  BallRange ScoringRangeOf(int group) const override;
  bool IsSpared(int, int) const override { return false; }
  std::optional<int> GroupAfterPot(const CPoolBase& after, int group) const override;
  void SortCandidates(const CPoolBase& table, int group, std::vector<HERO_ZONE::tacticNode>& nodes) const override;
  PlacementArea Area() const override;
  std::vector<SKQVECTOR2> ExtraSpots(const SKQVECTOR2& target, const SKQVECTOR2& pocket) const override;
};

}  // namespace MPLOGIC_SKQ
