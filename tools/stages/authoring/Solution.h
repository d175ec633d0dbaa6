#pragma once

#include <string>
#include <vector>

#include "rules/stage/logic/CHeroBaseLogic.h"

namespace stages {

// A shot with the default cue, in whole numbers so that its text is exact.
struct Shot {
  int wait = 0;  // frames before it, in which tracks move
  int aimX = 0;  // tenths of a stage unit
  int aimY = 0;
  int power = 0;   // percent
  int follow = 0;  // the tip's vertical offset, in percent of the ball's radius
};

using Solution = std::vector<Shot>;

// One shot a line; '#' starts a comment line.
std::string FormatSolution(const Solution& solution);
Solution ParseSolution(const std::string& text);

// Waits and strikes, leaving the balls running.
bool Strike(HERO_ZONE::CHeroBaseLogic& logic, const Shot& shot);
// Strikes and lets the balls come to rest. Idle when the shot is refused.
HERO_ZONE::HeroRunResult Play(HERO_ZONE::CHeroBaseLogic& logic, const Shot& shot);
// Starts a new game and plays the shots. False when one is refused.
bool PlayFromStart(HERO_ZONE::CHeroBaseLogic& logic, const Solution& shots, unsigned seed = 1);

// The puzzle is over, and won with all three stars.
inline bool IsSolved(const HERO_ZONE::CHeroBaseLogic& puzzle) { return puzzle.GetStar() == 4; }

}  // namespace stages
