// The small types that the table scenes share.
#pragma once

#include <cstdint>

enum BALLTABLE_TYPE : std::uint32_t { kPoolTable = 3, kSnookerTable = 4 };

enum class GameRealMode : std::int8_t {
  None = 0,
  Teaching = 1,
  Practice = 2,  // alone at an online table
  Online = 3,
  ChampionNormal = 4,
  Puzzle = 5,  // puzzle stages and their editor
  Lightning = 6,
  Endless = 7,
};

constexpr bool IsChampionMode(GameRealMode mode) { return mode >= GameRealMode::ChampionNormal; }
constexpr bool IsRackMode(GameRealMode mode) {
  return mode == GameRealMode::Lightning || mode == GameRealMode::Endless;
}

enum class DeskStateType : std::uint8_t { NotInGame = 0, BallInHand = 1, Aiming = 2, Running = 3 };

// What the aim guide shows beside the line to the ghost ball.
enum class AimStatus : std::uint8_t { Plain = 0, ContactLines = 1, PathAndContactLines = 2, Path = 3 };

enum class PuzzleBallType : std::int8_t { Cue = 0, Target = 1, Friend = 2, Obstacle = 3, Enemy = 4, Fixed = 5 };
inline constexpr int kPuzzleRoleCount = 6;
