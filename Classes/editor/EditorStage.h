#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/stage/MapData.h"

// The colours of push and double switches.
enum class MapSwitchColor : std::int32_t { Red = 0, Green = 1, Yellow = 2, Black = 3, Blue = 4 };
inline constexpr int kSwitchColours = 5;

// One stage of the editor: its ball counts by role, its three stars and its events. Fixed balls are not counted;
// they travel in the stage's table file.
struct TargetBallInfo {
  std::string name;
  std::uint16_t target = 0;
  std::uint16_t friendBalls = 0;
  std::uint16_t obstacle = 0;
  std::uint16_t enemy = 0;
  std::array<MapPuzzleStar, 3> stars;
  std::vector<MapPuzzleEvent> events;
};

namespace editor {

inline constexpr int kNoBall = -1;

// A new stage: no balls, no events, and three still stars 1, 2 and 3 of radius 15 at (0, 1).
TargetBallInfo NewStage(const std::string& name);

// Takes the table view's renumbering, pairs "old-new;" that apply one after another; pieces that do not parse are
// passed over.
void RenumberEffects(std::vector<MapPuzzleEvent>& events, std::string_view moves);
// A ball that left the table takes every effect on it along.
void DropEffectsOf(std::vector<MapPuzzleEvent>& events, int ball);
// Whether a switch, an effect or a star of the stage has that id.
bool IsIdTaken(const TargetBallInfo& stage, std::int32_t id);
// Counts up from `counter` to the first id that the stage does not use, and keeps it there.
std::int32_t NextFreeId(const TargetBallInfo& stage, std::int32_t& counter);

}  // namespace editor
