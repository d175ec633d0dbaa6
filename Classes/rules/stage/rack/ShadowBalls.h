#pragma once

#include "rules/stage/logic/CHeroPoolBase.h"
#include "rules/stage/rack/HeroRackStatus.h"

namespace HERO_ZONE {

// Finds free places for the two lowest balls that are off the table, in the emptiest of six regions, and moves them
// there without putting them into play.
HeroShadowBalls AnnounceShadowBalls(const CHeroPoolBase& holder, std::int32_t* seed);

}  // namespace HERO_ZONE
