/*
 * Plays one bracket from the entry fees to the final. Each game goes through the same steps: Call
 * sets its alarm, Open seats the two players at a new table, Start begins play once nobody is
 * awaited or the arrival time is up, and OnGameOver records the result. When both games of a pair
 * are decided, their winners are called to the next one. Games refer to players by their index in
 * places_, which therefore keeps its order throughout.
 */
#include "standin/table/Knockout.h"

#include <algorithm>

namespace standin {
namespace {

using namespace MPMSG;

constexpr int kFirstRoundGames = Knockout::kPlaces / 2;
constexpr double kBracketShow = 3;  // seconds before the first round

// Games 0 to 3 are round 0, games 4 and 5 round 1, and game 6 is the final.
std::uint16_t RoundOf(int game) { return game < kFirstRoundGames ? 0 : game < kFirstRoundGames + 2 ? 1 : kFinalRound; }

}  // namespace

MatchPlace PlaceOf(const Venue& venue, UserId user) {
  const GameUserInfoEx card = venue.CardOf(user);
  return {.userId = user, .name = card.name, .portrait = card.portrait, .experience = card.experience};
}

Knockout::Knockout(Venue& venue, std::uint16_t id, const std::vector<Entrant>& entrants) : venue_(venue), id_(id) {
  // There must be at least kPlaces entrants, as this is not checked. The places are filled before
  // the next loop because Admit sends the whole bracket to each player.
  for (int i = 0; i < kPlaces; ++i) places_[i] = {entrants[i]};
  for (const Place& place : places_) {
    if (place.robot) continue;
    // The stake is taken only now, so whoever leaves the list before it is full has not paid it.
    // Robots are skipped.
    venue_.host.Settle(place.user,
                       {.game = venue_.rules.game, .coinChange = -venue_.rules.stake, .entersKnockout = true});
    Tell(place, MsgPropsChanged{});
    Admit(place.user);
  }
  for (int game = 0; game < kFirstRoundGames; ++game) {
    // Game 1, for example, gets places 2 and 3.
    games_[game].places = {2 * game, 2 * game + 1};
    Call(game, kBracketShow * venue_.settings.pace);
  }
}

const Knockout::Place* Knockout::Find(UserId user) const {
  const auto place = std::ranges::find(places_, user, &Place::user);
  return place == places_.end() ? nullptr : &*place;
}

bool Knockout::IsFollowedBy(UserId user) const { return Find(user) && !Find(user)->left; }

bool Knockout::IsInTheRunning(UserId user) const { return !IsFinished() && IsFollowedBy(user) && !Find(user)->beaten; }

int Knockout::PlayersInTheRunning() const {
  return static_cast<int>(
      std::ranges::count_if(places_, [&](const Place& place) { return IsInTheRunning(place.user); }));
}

Table* Knockout::TableOf(UserId user) const {
  // A decided game keeps its table but is passed over, so a winner is found at the next table and
  // not at the last one.
  for (const Game& game : games_)
    if (game.table && !game.winner && game.table->Seats(user)) return game.table.get();
  return nullptr;
}

std::vector<Table*> Knockout::Tables() const {
  std::vector<Table*> tables;
  for (const Game& game : games_)
    if (game.table) tables.push_back(game.table.get());
  return tables;
}

// The status comes first: it gives the client the id under which it looks the bracket up.
void Knockout::Admit(UserId user) const {
  MsgMST status{.full = 1, .matchId = id_};
  MsgMCE bracket{.kind = MsgMCE::Kind::Progress, .matchId = id_};
  for (const Place& place : places_) {
    status.users.push_back({place.user, 1});
    bracket.bracket.push_back({PlaceOf(venue_, place.user), place.wins});
  }
  // The user must be one of the entrants, since Find's result is dereferenced.
  const Place& place = *Find(user);
  Tell(place, status);
  Tell(place, bracket);
  Tell(place, MsgSeatResult{id_, RoomSeatState::Seated});
}

bool Knockout::IsPresent(const Place& place) const {
  // Having arrived once is not enough: the table connection may have been lost since.
  return place.arrived && !place.left && venue_.links.Has(place.user, LoginRole::Player);
}

void Knockout::OnArrival(UserId user) {
  // Noted even when there is no table yet, so that Open can welcome the player later.
  for (Place& place : places_) place.arrived |= place.user == user;
  Table* table = TableOf(user);
  if (!table) return;
  table->Welcome(user);
  for (int game = 0; game < kGames; ++game)
    if (games_[game].table.get() == table && !table->IsPlaying()) StartWhenPresent(game);
}

void Knockout::Withdraw(UserId user) {
  // This has to be sent before left is set, because Tell sends nothing to those who have left.
  if (IsInTheRunning(user)) Tell(*Find(user), MsgSeatResult{id_, RoomSeatState::Standing});
  for (Place& place : places_) place.left |= place.user == user;
  Table* table = TableOf(user);
  // If the game hasn't started, Start makes the player leave it later.
  if (table && table->IsPlaying()) table->Leave(user);
}

void Knockout::Call(int game, double delay) {
  games_[game].alarm = std::make_unique<Alarm>(venue_.scheduler);
  // The alarm keeps this, so a Knockout must not move once it is built.
  games_[game].alarm->Set(delay, [this, game] { Open(game); });
}

void Knockout::Open(int index) {
  Game& game = games_[index];
  const bool robotsOnly = std::ranges::all_of(game.places, [&](int place) { return places_[place].robot; });
  // A held game asks again after the shortest wait, until the setting is lifted.
  if ((RoundOf(index) == kFinalRound && venue_.settings.holdFinals) || (robotsOnly && venue_.settings.holdRobotGames))
    return game.alarm->Set(kShortestWait, [this, index] { Open(index); });
  Table::Stakes stakes{.round = RoundOf(index)};
  if (stakes.round == kFinalRound) stakes = {venue_.rules.championPrize, venue_.rules.runnerUpPrize, kFinalRound};
  game.table = std::make_unique<Table>(venue_, id_, stakes, [this, index](std::optional<int> winner, double seconds) {
    // The bracket needs someone to go on, so a game without a winner counts for seat 0.
    OnGameOver(index, winner.value_or(0), seconds);
  });
  // Both are seated before either is welcomed.
  for (const int place : game.places) game.table->Sit(places_[place]);
  for (const int place : game.places)
    if (IsPresent(places_[place])) game.table->Welcome(places_[place].user);
  // Set before StartWhenPresent, which may start the game at once and then has to cancel this
  // alarm.
  game.alarm->Set(venue_.settings.knockoutArrival, [this, index] { Start(index); });
  StartWhenPresent(index);
}

void Knockout::StartWhenPresent(int game) {
  const auto isAwaited = [&](int index) {
    const Place& place = places_[index];
    return !place.robot && !place.left && !IsPresent(place);
  };
  if (std::ranges::none_of(games_[game].places, isAwaited)) Start(game);
}

// The game of someone who has left is started all the same: its end is what moves the opponent on.
void Knockout::Start(int index) {
  Game& game = games_[index];
  // Otherwise the arrival alarm could start the game a second time.
  game.alarm->Cancel();
  game.table->Start();
  // When both have left, the winner is tested again on the second pass, so a game already decided
  // is not left twice.
  for (const int place : game.places)
    if (places_[place].left && !game.winner) game.table->Leave(places_[place].user);
}

void Knockout::OnGameOver(int index, int winnerSeat, double secondsToRest) {
  Game& game = games_[index];
  // Turns a seat into a place: if the game's places are 1 and 6, seat 1 means place 6.
  game.winner = game.places[winnerSeat];
  Place& winner = places_[*game.winner];
  Place& loser = places_[game.places[rules::OtherSeat(winnerSeat)]];
  ++winner.wins;
  loser.beaten = true;
  const MsgMCE news{.kind = MsgMCE::Kind::Progress,
                    .matchId = id_,
                    .progressChange = MsgMCE::ProgressChange::Results,
                    .results = {{winner.user, winner.wins}}};
  for (const Place& place : places_) Tell(place, news);
  Tell(loser, MsgSeatResult{id_, RoomSeatState::Standing});
  // The final has no next game, so the pairing below sees only games 0 to 5.
  if (IsFinished()) return Tell(winner, MsgSeatResult{id_, RoomSeatState::Standing});

  // A client that is still showing the last game would throw the next one's start away.
  const double now = venue_.scheduler.Now();
  game.restUntil = now + secondsToRest + (winner.robot ? 0 : venue_.settings.roundBreak);
  // Rounds down to the even game of the pair: after game 3 these are games 2 and 3, and next is 4
  // + 3 / 2 = 5. Games 4 and 5 lead to 6.
  const Game& first = games_[index / 2 * 2];
  const Game& second = games_[index / 2 * 2 + 1];
  if (!first.winner || !second.winner) return;
  const int next = kFirstRoundGames + index / 2;
  games_[next].places = {*first.winner, *second.winner};
  // The later rest counts: if the winners rest until 130 and 142 and it is now 135, the next game
  // opens in 7 seconds.
  Call(next, std::max(first.restUntil, second.restUntil) - now);
}

}  // namespace standin
