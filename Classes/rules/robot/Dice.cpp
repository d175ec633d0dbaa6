#include "rules/robot/Dice.h"

#include <cstdlib>
#include <memory>

#include "framework/codec/MpRand.h"

namespace HERO_ZONE {

Dice Dice::System() { return Dice(lrand48); }

Dice Dice::Module() {
  return Dice([] { return MPINTERFACE::mp_rand(); });
}

Dice Dice::Seeded(std::uint32_t seed) {
  return Dice([state = std::make_shared<int>(static_cast<int>(seed))] { return MPINTERFACE::mp_rand(state.get()); });
}

}  // namespace HERO_ZONE
