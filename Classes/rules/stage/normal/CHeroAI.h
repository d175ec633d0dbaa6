#pragma once

#include "framework/stage/StageXml.h"
#include "rules/robot/CHeroRobot.h"
#include "rules/stage/record/HeroCheckNode.h"

namespace HERO_ZONE {

// A stage's opponent: the robot and its cue.
struct CHeroAI {
  // From an "AI" element. What it lacks, or all when it is null, gets the default.
  void Load(const tinyxml2::XMLElement* element);

  CHeroRobot robot;
  std::uint16_t cuePower = kHeroFactorOne;
  std::uint16_t cueSpin = kHeroFactorOne;
};

}  // namespace HERO_ZONE
