#pragma once

#include <vector>

#include "rules/nclib/NcRand.h"

namespace HERO_ZONE {

// One of the choices, of which there must be some, for one number of the stage's generator.
inline int DrawOne(const std::vector<int>& choices, std::int32_t* seed) {
  return choices[static_cast<std::size_t>(NCLIB::NcRand(seed)) % choices.size()];
}

}  // namespace HERO_ZONE
