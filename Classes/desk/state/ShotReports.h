// What there is to say about a judged shot.
#pragma once

#include <cstdint>
#include <vector>

#include "desk/view/DeskAction.h"

namespace HERO_ZONE {
struct HeroNormalShotRecord;
struct HeroShotRecord;
}  // namespace HERO_ZONE

// The text key of the gravest of these JkqFoul bits; null for none.
const char* FoulReasonKey(std::uint8_t foulBits);

// In the order in which they are shown, still without their scores.
std::vector<DeskAction> FeatsOf(const HERO_ZONE::HeroNormalShotRecord& shot);
std::vector<DeskAction> FeatsOf(const HERO_ZONE::HeroShotRecord& shot);
