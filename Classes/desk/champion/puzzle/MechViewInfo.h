#pragma once

#include "desk/rules/PoolBaseEx.h"
#include "rules/stage/mechanism/CHeroMechanismBase.h"

// How a star or a switch appears, in layer points.
struct MechViewInfo {
  engine::Vec2 position;
  engine::Size size;
  engine::Rect touchRect;  // of a cushion switch
  float scale = 1;         // of a pocket switch
  float radius = 0;
  float rotation = 0;
  unsigned colour = 0;
  bool valid = true;
  bool on = false;
  bool hidden = false;
};

MechViewInfo GetMechViewInfo(const PoolBaseEx& rules, const CHeroMechanismBase& mechanism);
// Of the stage's first mechanism of that type; zero without one.
engine::Vec2 getMechanismsPos(const PoolBaseEx& rules, HeroMechanismType type);
// The first switch at that point, or null.
CHeroMechanismBase* GetMechWithTouch(const PoolBaseEx& rules, engine::Vec2 point);
