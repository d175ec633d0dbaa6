/*
 * Reads and writes shots as text and plays them on a stage's logic. PlayFromStart calls Play for
 * each shot, and Play calls Strike, so a refusal at the bottom ends the whole run.
 */
#include "tools/stages/authoring/Solution.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace stages {

using namespace HERO_ZONE;

namespace {

// The division is done in float, so 70 becomes 0.7 and not 0.
float Hundredths(int value) { return static_cast<float>(value) / 100; }

}  // namespace

std::string FormatSolution(const Solution& solution) {
  std::string text = "# wait  aim x  aim y  power follow\n";
  for (const Shot& shot : solution) {
    text += fmt::format("{:6} {:6} {:6} {:6} {:6}\n", shot.wait, shot.aimX, shot.aimY, shot.power, shot.follow);
  }
  return text;
}

Solution ParseSolution(const std::string& text) {
  Solution solution;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    Shot shot;
    // A line counts only if it starts with five whole numbers. The heading fails at its '#', and
    // blank lines fail as well.
    if (std::istringstream(line) >> shot.wait >> shot.aimX >> shot.aimY >> shot.power >> shot.follow) {
      solution.push_back(shot);
    }
  }
  return solution;
}

bool Strike(CHeroBaseLogic& logic, const Shot& shot) {
  for (int frame = 0; frame < shot.wait; ++frame) logic.RunNext();
  const CPoolBaseMutable cue = logic.MutableTable();
  cue.InitCueHit();
  cue.SetAimerPos(Hundredths(shot.aimX), Hundredths(shot.aimY));
  cue.SetHitPercent(Hundredths(shot.power));
  cue.SetHitPoint(0, Hundredths(shot.follow));
  // The shot is packed from the table, so the aim, power and follow must be set on it first.
  return logic.Step(HeroCheckNode::Hit(kPlayerSeat, {.shot = rules::PackShot(*logic.Table())}));
}

HeroRunResult Play(CHeroBaseLogic& logic, const Shot& shot) {
  return Strike(logic, shot) ? logic.RunTillStop() : HeroRunResult::Idle;
}

bool PlayFromStart(CHeroBaseLogic& logic, const Solution& shots, unsigned seed) {
  // Stops at the first Idle. With no shots it just starts the game, which is how a search reaches
  // the opening position.
  return logic.NewGame(seed) &&
         std::ranges::all_of(shots, [&](const Shot& shot) { return Play(logic, shot) != HeroRunResult::Idle; });
}

}  // namespace stages
