#pragma once

#include "rules/robot/CHeroRobotAI.h"
#include "rules/robot/PoolPlanner.h"

namespace HERO_ZONE {

// The opponent of the single-player stages. It draws from lrand48.
class CHeroRobot : public PoolPlanner {
 public:
  CHeroRobotAI& Finder() override { return finder_; }
  // Stage units, and the factor that makes view units of them.
  void SetPoolParam(float length, float width, float radius, float scale) {
    finder_.SetPoolParam({length, width, radius, scale});
  }

  // Replaces the queue by a shot in a random direction, with no pointer moves.
  void CreateBlindActions(CPoolBase& table, bool anywhere, bool specify);

 private:
  CHeroRobotAI finder_;
};

}  // namespace HERO_ZONE
