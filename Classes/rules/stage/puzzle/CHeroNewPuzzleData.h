#pragma once

#include <string>

#include "framework/codec/Wire.h"
#include "framework/stage/StageXml.h"
#include "physics/CPoolBase.h"
#include "rules/stage/puzzle/CHeroNewPuzzleStatus.h"

namespace HERO_ZONE {

// A puzzle's rules and balls. A step of loading that fails may leave a message in `error`.
struct CHeroNewPuzzleData {
  static constexpr std::size_t kCountedRoles = 4;  // all but Fixed
  static constexpr std::size_t kMaxLayoutSize = 65535;

  bool ReadMethod(const tinyxml2::XMLElement* method, std::string& error);
  // Hands out the roles in number order to the balls on the table.
  bool AssignRoles(const CPoolBase& table, std::string& error);

  HeroBallRole RoleOf(int ball) const;
  std::uint8_t CountOf(HeroBallRole role) const { return counts[static_cast<std::size_t>(role)]; }

  std::int32_t totalCues = 0;
  std::uint16_t foulCues = 1;  // what a foul costs on top of its own cue
  std::array<std::uint8_t, kCountedRoles> counts{};
  std::array<std::uint8_t, kCountedRoles> firstBalls{};  // of the roles Friend to Fixed
  wire::Bytes layout;
  std::uint8_t extraCuesUsed = 0;
  std::uint8_t rollbacksUsed = 0;
};

}  // namespace HERO_ZONE
