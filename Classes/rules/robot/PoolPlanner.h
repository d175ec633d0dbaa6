#pragma once

#include "rules/robot/RobotPlanner.h"

namespace HERO_ZONE {

// What the rules say about the turn that a pool robot is to play.
struct PoolTurn {
  int group = kAnyBall;   // kAnyBall on an open table, else kSolids or kStripes
  bool anywhere = false;  // a cue ball in hand need not stay behind the head string
  bool isBreak = false;
  unsigned combo = 0;    // the robot's successful shots in a row
  bool specify = false;  // the shot needs a pocket call
};

// The planner for the 16-ball table.
class PoolPlanner : public RobotPlanner {
 public:
  // Replaces the queue by a plan for the turn; returns the number of its actions.
  int CreateActions(CPoolBase& table, const HitParamSp& strike, const PoolTurn& turn);
  // The rack is untouched.
  bool IsAtBeginning(const CPoolBase& table);

 private:
  HEROVECTOR3 PointerStart() override;
  void CreateBeginActions(CPoolBase& table);
  void CreateFirstShotActions(CPoolBase& table);
  void CreateBreakFromRackActions(CPoolBase& table);
  float ApexX() { return Pool().length * Pool().scale * 0.25f; }
};

}  // namespace HERO_ZONE
