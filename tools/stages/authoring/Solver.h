#pragma once

#include <optional>

#include "rules/stage/puzzle/CHeroNewPuzzleLogic.h"
#include "tools/stages/authoring/Solution.h"

namespace stages {

// A beam search for shots that win the puzzle with every star and no foul. It tries `shotsPerPosition` random shots,
// most of them at a target, star or switch, and gives the same answer every time.
std::optional<Solution> Solve(HERO_ZONE::CHeroNewPuzzleLogic& puzzle, int shotsPerPosition);

}  // namespace stages
