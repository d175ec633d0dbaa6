#pragma once

#include "rules/robot/RobotPlanner.h"
#include "rules/snooker/CSkqAI.h"
#include "rules/snooker/CSkqClient.h"

namespace MPLOGIC_SKQ {

// An action of the online robot is a step, ready to be sent.
using CSkqActionElem = SkqStepPackage;

// A robot player for online snooker.
class CSkqRobot : public HERO_ZONE::RobotPlanner {
 public:
  CSkqAI& Finder() override { return finder_; }
  // In view units.
  void SetPoolParam(float length, float width, float radius) { finder_.SetPoolParam({length, width, radius, 1}); }

  // Replaces the queue by a plan for a SnookerGroup; returns the number of its actions.
  int CreateActions(CPoolBase& table, const HitParamSp& strike, int group, unsigned combo);
  // The same for the seat on turn in `game`.
  int CreateActions(CSkqGame& game);
  // The next action as a step; false when there is none.
  bool GetFirst(CSkqActionElem& step) const;
  // The rack and the colours are untouched.
  bool IsAtBeginning(const CPoolBase& table);

  // Aims that the robot avoids while it has another shot.
  AimSet& PrevAimers() { return prevAimers_; }
  void CleanPrevAimers() { prevAimers_.clear(); }
  void Clean();

 private:
  SKQVECTOR2 PointerStart() override;
  std::optional<HERO_ZONE::tacticResult> FindShot(const HERO_ZONE::ShotContext& shot, unsigned combo) override;
  void CreatePlainActions(const HERO_ZONE::ShotContext& shot, const HERO_ZONE::CuePlacement& placement) override;
  void CreateBeginActions(CPoolBase& table);
  void CreateFirstShotActions(CPoolBase& table);

  CSkqAI finder_;
  AimSet prevAimers_;
};

}  // namespace MPLOGIC_SKQ
