#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/EditorStage.h"
#include "framework/stage/MapData.h"

// Copies the open stage into the game's stage list as stage 1 of card 33, for a trial in champion mode.
namespace editor {

inline constexpr std::uint32_t kTestCard = 33;
inline constexpr std::int32_t kTestLevel = 1;
inline constexpr std::int32_t kTestCues = 10;

// The card's stage with the editor's balls, stars and events, and ten cues.
MapData TestStageOf(const MapData& entry, const TargetBallInfo& stage);
// What the game could not play, or empty.
std::string TestRefusal(const TargetBallInfo& stage);
// What the game's stage logic says of the test stage in `list` when its balls are `layout`; empty when it plays.
std::string GameRefusal(std::string_view list, const MapData& test, std::string_view layout);
// The stage list with only the test stage replaced, every other stage as it was; nothing without one.
std::optional<std::string> ReplaceTestStage(std::string_view list, const MapData& test);

}  // namespace editor
