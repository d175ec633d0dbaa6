#pragma once

#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "standin/table/referee/Referee.h"

namespace standin {

// Seconds between two looks for a robot at the least, however a test has shortened the waits.
inline constexpr double kShortestWait = 0.05;

// How the tables are run, and what tests may change about it. Times are in seconds.
struct TableSettings {
  std::mt19937 random{std::random_device{}()};

  double turnClock = 30;
  double gameClock = 600;  // for each seat of a knockout game
  int timeOutsThatLose = 3;
  double pace = 1;  // scales every wait that is only there for people to watch

  bool robots = true;
  double robotWait = 3;
  std::optional<int> robotSkill;    // 0 to 1000, in place of the room's
  double roundBreak = 16;           // for the result screen between two knockout games
  double knockoutPace = 0.3;        // in place of `pace` while nobody watches: robots do not keep a knockout waiting
  std::optional<int> knockoutFill;  // robots fill a knockout's sign-up only to so many places
  double knockoutArrival = 20;      // how long a knockout game waits for a person who has not reached its table
  bool holdFinals = false;          // a knockout's final, once both its places are known, opens only when let go
  bool holdRobotGames = false;      // a knockout game that only robots play opens only when let go

  std::optional<int> breaker;
  std::vector<BallPlace> nextLayout;
  Meddling meddling;

  // False, changing nothing, when `command` is not one of the tables' controls.
  bool Apply(std::string_view command);
};

}  // namespace standin
