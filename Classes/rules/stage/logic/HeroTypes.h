#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The codes that all single-player stage modes share.
namespace HERO_ZONE {

enum class HeroLogicType { Normal = 0, Puzzle = 1, Endless = 2, Lightning = 3, NewEndless = 4, NewPuzzle = 5 };

// The "mode" of a stage of each HeroLogicType. Case does not matter.
inline constexpr std::array kHeroModeNames = {"normal", "puzzle", "14-1", "lightning", "N14-1", "New_puzzle"};

enum class HeroRunResult {
  Idle = 0,       // nothing ran
  Moving = 1,     // the balls still run
  Continue = 2,   // the shot is judged and the next may be played
  StageOver = 3,  // GetStar rates it
  NextRound = 4,  // call NewRound
};

enum class HeroShotResult : std::uint8_t {
  None = 0,
  Potted = 1,
  Missed = 2,
  MissedWithShotLeft = 3,
  Foul = 4,
  RoundOver = 5,  // the seat on turn has won
  BreakFoul = 6,
  Rerack = 7,   // the break is played again
  Failure = 8,  // puzzles: an enemy or the cue ball is lost
};

enum class HeroItemType : std::uint16_t {
  ExtraShot = 0,    // normal
  BallBack = 1,     // normal: one of the robot's balls returns to the table
  BlindRobot = 2,   // normal
  RobotHelps = 3,   // normal: the robot plays the player's group
  ExtraTime = 4,    // lightning
  ExtraChance = 5,  // a life in "N14-1", a cue in puzzles
  Continue = 6,     // "14-1": parameter 0 buys a life, any other gives up
  Rollback = 7,     // puzzles, with one of the parameters below
};

inline constexpr std::uint16_t kRollbackTakeBack = 0;
inline constexpr std::uint16_t kRollbackReplayed = 1;  // how a play record holds a rollback
inline constexpr std::uint16_t kRollbackGiveUp = 2;

inline constexpr int kPlayerSeat = 0;
inline constexpr int kRobotSeat = 1;
inline constexpr int kNoSeat = -1;

// Ball numbers in the order in which they were pocketed.
using HeroBallList = std::vector<int>;

}  // namespace HERO_ZONE
