#pragma once

#include <optional>

#include "data/catalogue/Props.h"

// What a cue plays with, in percent.
struct CueValues {
  CueAttributes nominal{100, 100, 0};
  CueAttributes real{100, 100, 0};
};

// A plain cue without contact lines when there is no record, or no such level in it. `personalAim` is the player's
// own setting, which only the highest grade follows.
CueValues ValuesOf(const PropTypeInfoEX* cue, int level, std::optional<int> personalAim);
