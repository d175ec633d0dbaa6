// The teaching bubbles that explain a puzzle's parts, once to each player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/stage/MapData.h"

// Steps 1 to 5 explain the ball of that PuzzleBallType, and 7 to 11 the HeroMechanismType of their number less 7.
namespace puzzle_step {
inline constexpr int kCounts = 0, kTarget = 1, kFriend = 2, kObstacle = 3, kEnemy = 4, kFixed = 5;
inline constexpr int kSeveralSwitches = 6, kStar = 7, kFirstSwitch = 8;
}  // namespace puzzle_step

struct PuzzleLessons {
  std::vector<int> steps;  // in the order to show them
  std::string shown;       // the new saved text
};

// `shown` is the saved text: the steps seen so far, each followed by a comma.
PuzzleLessons ChoosePuzzleLessons(const MapData& stage, bool hasFixedBall, std::string_view shown);

// A speech bubble beside a pulsing ring, kept on the screen.
class TeachBubble : public engine::Node {
 public:
  // With `counts`, two rings mark the panel's counts instead.
  void Init(std::string_view picture, std::string_view text, engine::Vec2 point, bool counts);

 private:
  void AddRing(engine::Vec2 place, float largest);
};
