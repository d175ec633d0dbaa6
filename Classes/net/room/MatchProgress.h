#pragma once

#include <array>

#include "net/messages/RoomMessages.h"

// The bracket of one eight-player knockout. Games 0 to 3 are the first round, 4 and 5 the semi-finals, 6 the final.
struct AllMatchProgress {
  static constexpr int kPlaces = MPMSG::MsgMCE::kPlaces;
  static constexpr int kGames = kPlaces - 1;
  static constexpr int kUndetermined = -1;

  struct Game {
    enum class State { Decided = -1, NotReady = 0, Running = 1 };

    std::array<int, 2> places{kUndetermined, kUndetermined};
    State state = State::NotReady;
    bool secondWon = false;

    int WinnersPlace() const { return state == State::Decided ? places[secondWon] : kUndetermined; }
  };

  std::array<MPMSG::MatchProgressElem, kPlaces> places{};
  std::array<Game, kGames> games{};

  int CountUsers() const;
  // Null when there is no such game or side, or its player is not yet determined.
  const MPMSG::MatchProgressElem* PlayerOf(int game, int side) const;
  // A user who holds no place changes nothing.
  void SetResult(const MPMSG::MatchResult& result);
  // Works the games out from the places' results.
  void RebuildGames();
};
