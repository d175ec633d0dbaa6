#pragma once

#include <array>
#include <memory>
#include <vector>

#include "net/messages/RoomMessages.h"
#include "standin/table/Table.h"

namespace standin {

MPMSG::MatchPlace PlaceOf(const Venue& venue, UserId user);

// Eight players and their seven games: 0 to 3 pair the places in order, 4 and 5 their winners, and 6 is the final.
class Knockout {
 public:
  static constexpr int kPlaces = MPMSG::MsgMCE::kPlaces;

  // Takes the entry fees and shows everyone the bracket.
  Knockout(Venue& venue, std::uint16_t id, const std::vector<Entrant>& entrants);

  bool IsFinished() const { return games_.back().winner.has_value(); }
  // Has neither lost nor left.
  bool IsInTheRunning(UserId user) const;
  // Has not left, and so is kept informed.
  bool IsFollowedBy(UserId user) const;
  int PlayersInTheRunning() const;
  // The table of the user's game, from when it is called until it is decided.
  Table* TableOf(UserId user) const;
  std::vector<Table*> Tables() const;

  // Sends the bracket and has the user open their table connection.
  void Admit(UserId user) const;
  // The user's table connection is ready.
  void OnArrival(UserId user);
  // Loses the user's running or next game, if any, and tells them no more.
  void Withdraw(UserId user);

 private:
  static constexpr int kGames = kPlaces - 1;

  struct Place : Entrant {
    std::int32_t wins = 0;
    bool arrived = false;  // has asked for its table
    bool beaten = false;
    bool left = false;
  };
  struct Game {
    std::array<int, 2> places{};
    std::optional<int> winner{};  // a place
    std::unique_ptr<Table> table{};
    std::unique_ptr<Alarm> alarm{};
    double restUntil = 0;  // when its winner has seen the result
  };

  const Place* Find(UserId user) const;
  bool IsPresent(const Place& place) const;
  void Call(int game, double delay);
  void Open(int game);
  void StartWhenPresent(int game);
  void Start(int game);
  void OnGameOver(int game, int winnerSeat, double secondsToRest);
  void Tell(const Place& place, const auto& record) const {
    if (!place.left) venue_.links.Send(place.user, LoginRole::Room, record);
  }

  Venue& venue_;
  const std::uint16_t id_;
  std::array<Place, kPlaces> places_{};
  std::array<Game, kGames> games_{};
};

}  // namespace standin
