/*
 * Turns the results stored by place into the state of a knockout's games. SetResult changes a
 * place only, so RebuildGames has to run afterwards before the winners that PlayerOf finds are up
 * to date.
 */
#include "net/room/MatchProgress.h"

#include <algorithm>

int AllMatchProgress::CountUsers() const {
  return static_cast<int>(std::ranges::count_if(places, [](const auto& place) { return place.userId != 0; }));
}

const MPMSG::MatchProgressElem* AllMatchProgress::PlayerOf(int game, int side) const {
  if (game < 0 || game >= kGames || side < 0 || side > 1) return nullptr;
  const int place = games[game].places[side];
  return place == kUndetermined ? nullptr : &places[place];
}

void AllMatchProgress::SetResult(const MPMSG::MatchResult& result) {
  const auto place = std::ranges::find(places, result.userId, &MPMSG::MatchPlace::userId);
  if (place != places.end()) place->result = result.result;
}

// Entrant n is place n, and after the places the winners of the games in their order.
void AllMatchProgress::RebuildGames() {
  // Game 4 takes entrants 8 and 9, the winners of games 0 and 1. Counting upwards matters, since a
  // later game reads games already rebuilt.
  const auto entrant = [this](int n) { return n < kPlaces ? n : games[n - kPlaces].WinnersPlace(); };
  for (int index = 0; index < kGames; ++index) {
    const int first = entrant(2 * index), second = entrant(2 * index + 1);
    Game& game = games[index] = {.places = {first, second}};
    if (first == kUndetermined || second == kUndetermined) continue;
    // Equal results mean no winner yet.
    game.state = places[first].result == places[second].result ? Game::State::Running : Game::State::Decided;
    game.secondWon = places[second].result > places[first].result;
  }
}
