#pragma once

#include "rules/eightball/CJkqClient.h"
#include "rules/robot/CHeroRobotAI.h"
#include "rules/robot/PoolPlanner.h"

namespace MPLOGIC_JKQ {

using AIPoolParam = HERO_ZONE::AIPoolParam;
using CJkqAIParam = HERO_ZONE::CHeroAIParam;
using JKQVECTOR3 = HERO_ZONE::HEROVECTOR3;
using HERO_ZONE::GetRandomAimerPos;

// An action of the online robot is a step, ready to be sent.
using CJkqActionElem = JkqStepPackage;

// The pool shot finder, drawing from the process-wide mp_rand.
class CJkqAI : public HERO_ZONE::CHeroRobotAI {
 public:
  CJkqAI() : CHeroRobotAI(HERO_ZONE::Dice::Module()) {}
};

// A robot player for online 8-ball.
class CJkqRobot : public HERO_ZONE::PoolPlanner {
 public:
  CJkqAI& Finder() override { return finder_; }
  // In stage units.
  void SetPoolParam(float length, float width, float radius) { finder_.SetPoolParam({length, width, radius}); }

  using PoolPlanner::CreateActions;
  // Plans the turn of the seat on turn in `game`.
  int CreateActions(CJkqGame& game);
  // The next action as a step; false when there is none.
  bool GetFirst(CJkqActionElem& step) const;

 private:
  CJkqAI finder_;
};

}  // namespace MPLOGIC_JKQ
