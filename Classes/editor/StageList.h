#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "editor/EditorStage.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

// The editor's stage list, "config.xml": one top-level "stage" element per stage, with no root around them.
namespace editor {

using StageMap = std::map<std::string, TargetBallInfo>;

// A stage's name is the name of its table file: empty names, those that could lead out of the folder and those too
// long for a file name once ".bin" and the ".saving" of a save in progress are added are refused.
inline constexpr std::size_t kMostStageNameBytes = 255 - 11;
bool IsSafeStageName(std::string_view name);
bool IsStageNameTooLong(std::string_view name);

// Adds the stages of the list to `stages`, keeping those already there. False when the text does not parse. Entries
// the table has not got are kept as they were written, so that a save gives them back; see CountBeyondTable.
bool ReadStageList(std::string_view text, StageMap& stages);
// One stage from its element's attributes and children.
TargetBallInfo ReadStage(const tinyxml2::XMLElement* element);
std::string WriteStageList(const StageMap& stages);
// Appends one "stage" element to the document.
void WriteStage(const TargetBallInfo& stage, tinyxml2::XMLDocument& document);

// Ball numbers, cushions, pockets and colours that the table has.
bool IsValidSwitch(const MapPuzzleSwitch& trigger);
bool IsValidEffect(const MapPuzzleSwitchResult& effect);
// The switches, effects and ball counts of the stage that the table has not got.
std::size_t CountBeyondTable(const TargetBallInfo& stage);

}  // namespace editor
