/*
 * Numbers the screens for the statistics. Each value is spelled out, so adding or moving an entry
 * renumbers no other, and the gap between 1 and 4 stays.
 */
#pragma once

#include <cstdint>

// The screen being shown, as the statistics know it.
enum class StatisticsFaceType : std::uint16_t {
  Login = 1,
  ModeCards = 4,
  PoolRooms = 5,
  PoolVersus = 6,
  PoolTable = 7,
  PoolResult = 8,
  ChampionWorld = 9,
  ChampionLevels = 10,
  ChampionTable = 11,
  ChampionResult = 12,
  ChampionShop = 13,
  ChampionCelebrity = 14,
  Store = 15,
  MiniGame = 16,
  KnockoutSignUp = 17,
  KnockoutBracket = 18,
  KnockoutTable = 19,
  KnockoutRoundWon = 20,
  KnockoutOver = 21,
  SnookerRooms = 22,
  SnookerVersus = 23,
  SnookerTable = 24,
  SnookerResult = 25,
};
