#pragma once

#include "rules/robot/ShotFinder.h"

namespace HERO_ZONE {

// The shot finder for the 16-ball table. Its groups are the PoolGroup values.
class CHeroRobotAI : public ShotFinder {
 public:
  CHeroRobotAI() : CHeroRobotAI(Dice::System()) {}

  HEROVECTOR3 PlaceAtRandom(CPoolBase& table, bool anywhere) const override;

 protected:
  explicit CHeroRobotAI(Dice dice);

 private:
  BallRange RangeOf(const CPoolBase& table, int group) const override;
  BallRange ScoringRangeOf(int group) const override;
  bool IsSpared(int group, int ball) const override;
  std::optional<int> GroupAfterPot(const CPoolBase& after, int group) const override;
  PlacementArea Area() const override;
};

}  // namespace HERO_ZONE
