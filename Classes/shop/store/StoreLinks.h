// The windows of the shop that the store and its dialogs open.
#pragma once

namespace store {

void OpenCueBook();
// `step` 1 leads the player through the cue's first upgrade.
void OpenCueDetails(int cue, int step);

}  // namespace store

#include "engine/core/Color.h"

namespace engine {
class Node;
}

namespace store {

// The colour of a cue's name, by its display grade.
engine::Color GradeColour(int grade);
// Starts the cue's animated effect on its picture, when it has one.
void StartCueEffect(int cue, int skin, engine::Node& picture);

}  // namespace store

namespace store {

// The duration dialog of a gem cue (kStoreGemCues) or a table (kStoreTables).
void OpenDurationDialog(int propId, int face);
// The dialog that buys `count` of an item.
void OpenItemDialog(int propId, int count);

}  // namespace store
