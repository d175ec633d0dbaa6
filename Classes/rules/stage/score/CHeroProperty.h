#pragma once

#include <cstdint>

namespace HERO_ZONE {

// The player's score bonuses.
struct HeroCheckProperty {
  std::uint32_t base = 0;
  std::uint32_t combo = 0;
  std::uint32_t number = 0;
  std::uint32_t multi = 0;
  std::uint32_t luckyBall = 0;
  std::uint32_t luckyHole = 0;
  std::uint32_t clearance = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.base, self.combo, self.number, self.multi, self.luckyBall, self.luckyHole, self.clearance);
  }
};

class CHeroProperty {
 protected:
  HeroCheckProperty pending_;  // as last handed over
  HeroCheckProperty active_;   // fixed for the length of a game
};

}  // namespace HERO_ZONE
