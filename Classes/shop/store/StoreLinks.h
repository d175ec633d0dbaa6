// The windows of the shop that the store and its dialogs open, and what they borrow of the cue effects.
#pragma once

#include "engine/core/Color.h"
#include "shop/store/StoreFace.h"

namespace engine {
class Node;
}

namespace store {

void OpenCueBook();
// `step` 1 leads the player through the cue's first upgrade.
void OpenCueDetails(int cue, int step);
// The duration dialog of a gem cue (kStoreGemCues) or a table (kStoreTables).
void OpenDurationDialog(int propId, GAMESTOREFACE face);
// The dialog that buys `count` of an item.
void OpenItemDialog(int propId, int count);

// The colour of a cue's name, by its display grade.
engine::Color GradeColour(int grade);
// Starts the cue's animated effect on its picture, when it has one.
void StartCueEffect(int cue, int skin, engine::Node& picture);

}  // namespace store
