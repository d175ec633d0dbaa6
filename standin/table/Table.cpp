/*
 * Takes two seats through a series of games: users sit down, are welcomed, report ready and play,
 * and OnGameOver books the result when the running game reports its end. Changes go out as whole
 * seat lists and scores to welcomed players and to watchers. User id 0 marks a free seat, so a
 * search for user 0 finds one. During a game no seat is cleared: leaving forfeits, and the seat is
 * emptied once the result has been sent.
 */
#include "standin/table/Table.h"

#include <algorithm>
#include <string>

namespace standin {
namespace {

using namespace MPMSG;
using Outcome = GameEndUserInfo::Outcome;

// In the lowest room. Even a lost first game reaches level 2.
constexpr int kWinnerExperience = 160;
constexpr int kLoserExperience = 100;

bool IsCue(int prop) { return prop > rules::item::kCueBase && prop <= rules::item::kLastCue; }

}  // namespace

Table::Table(Venue& venue, std::uint16_t number, const Stakes& stakes, EndHandler onEnd)
    : venue_(venue),
      number_(number),
      stakes_(stakes),
      onEnd_(std::move(onEnd)),
      nextBreaker_(static_cast<int>(venue.settings.random() % rules::kSeatCount)),
      robotCall_(venue.scheduler) {}

std::optional<int> Table::SeatOf(UserId user) const {
  for (int seat = 0; seat < rules::kSeatCount; ++seat)
    if (seats_[seat].user == user) return seat;
  return std::nullopt;
}

bool Table::IsWaiting() const {
  return HasFreeSeat() && std::ranges::any_of(seats_, [](const Seat& seat) {
           return seat.IsPerson() && (seat.ready || !seat.hasPlayed);
         });
}

void Table::Sit(const Entrant& entrant) {
  robotCall_.Cancel();
  // A seat must be free, since the search result is used unchecked. A robot sits down ready, a
  // person does not, and neither is welcomed yet. The score starts afresh because the pairing is
  // new.
  seats_[*SeatOf(0)] = {entrant, entrant.robot};
  score_ = {};
  Broadcast(SeatList());
}

void Table::Welcome(UserId user) {
  seats_[*SeatOf(user)].welcomed = true;
  Introduce(user, LoginRole::Player);
}

void Table::OnLinkLost(UserId user) { seats_[*SeatOf(user)].welcomed = false; }

void Table::Introduce(UserId user, LoginRole role) {
  const auto send = [&](const auto& record) { venue_.links.Send(user, role, record); };
  send(MsgMIL{number_, stakes_.round, venue_.rules.freeSeating ? MsgMIL::kPlayersChoose : 0});
  if (venue_.rules.game == TableGameKind::EightBall) send(MsgRUL{EightBallRuleSet()});
  send(SeatList());
  send(score_);
  // The seats and the score are enough between games; in a running one the newcomer also needs the
  // start block and what is left of the clocks.
  if (!IsPlaying()) return;
  send(game_->ResumeMessage());
  if (const auto clocks = game_->GameClocks()) send(*clocks);
}

MsgGST Table::SeatList() const {
  MsgGST list{.full = 1};
  for (std::int8_t index = 0; index < rules::kSeatCount; ++index) {
    const Seat& seat = seats_[index];
    if (seat.user == 0) continue;
    GameUserInfoEx& card = list.users.emplace_back(venue_.CardOf(seat.user));
    card.table = number_;
    card.seat = index;
    card.state = seat.autoPlay ? SeatFlag::kAutoPlayOn : SeatFlag::kAutoPlayOff;
    if (!IsPlaying() && !venue_.rules.knockout) card.state |= seat.ready ? SeatFlag::kReady : SeatFlag::kMayReady;
  }
  return list;
}

void Table::Leave(UserId user) {
  if (const auto seat = SeatOf(user)) {
    // Has to be set before Forfeit, which runs through to OnGameOver before it returns. There the
    // flag marks the result as run away and gets the seat cleared.
    seats_[*seat].leaving = true;
    if (IsPlaying())
      game_->Forfeit(*seat);
    else
      Vacate(*seat);
  }
}

// A robot goes with its opponent, and watchers with the one they came for.
void Table::Vacate(int seat) {
  // The seat is emptied first, so that IsDeserted and the seat list below no longer count the
  // user, whose id is kept to find their watchers.
  const UserId user = std::exchange(seats_[seat], {}).user;
  Seat& other = seats_[rules::OtherSeat(seat)];
  if (other.robot) other = {};
  std::erase_if(watchers_, [&](const auto& entry) {
    const bool leftAlone = entry.second == user || IsDeserted();
    // In a knockout the watcher is only taken off this table and keeps the connection.
    if (leftAlone && !venue_.rules.knockout) venue_.links.Close(entry.first, LoginRole::Watcher);
    return leftAlone;
  });
  score_ = {};
  Broadcast(SeatList());
  robotCall_.Cancel();
  // A robot's seat has been reset above, so this is a person who was ready and now sits alone.
  if (other.ready) CallRobot();
}

void Table::SetReady(UserId user) {
  const auto seat = SeatOf(user);
  if (!seat || IsPlaying() || venue_.rules.knockout || seats_[*seat].ready) return;
  seats_[*seat].ready = true;
  Broadcast(SeatList());
  if (HasFreeSeat())
    CallRobot();
  else if (seats_[0].ready && seats_[1].ready)
    Start();
}

// While robots are withheld it keeps asking, so that they come as soon as they are allowed.
void Table::CallRobot() {
  if (venue_.rules.challengesOnly || venue_.rules.knockout) return;
  // The lower bound keeps the repeated asking from spinning when the configured wait is 0.
  robotCall_.Set(std::max(venue_.settings.robotWait, kShortestWait), [this] {
    if (!venue_.settings.robots) return CallRobot();
    // A robot is only called for a player who is ready, and it sits down ready itself, so the game
    // can start without another SetReady.
    Sit({venue_.DrawRobot({}), true});
    Start();
  });
}

void Table::Start() {
  Broadcast(score_);
  // The old game and its alarm are destroyed before the new one is built. The constructor already
  // broadcasts through this table while game_ is still empty, so those callbacks must not use it.
  game_.emplace(venue_, static_cast<Audience&>(*this), std::array{seats_[0].robot, seats_[1].robot}, nextBreaker_);
  nextBreaker_ = rules::OtherSeat(nextBreaker_);
}

// The result needs both seats taken, so whoever has gone is announced only after it.
void Table::OnGameOver(std::optional<int> winner, double secondsToRest) {
  // Worked out before anything is booked or reset, since the results depend on the coins before
  // settlement and on the leaving flags.
  const MsgGDF end{{ResultOf(0, winner), ResultOf(1, winner)}};
  for (int seat = 0; seat < rules::kSeatCount; ++seat) Settle(seat, end.results[seat]);
  Broadcast(end);
  if (winner) ++score_.scores[*winner];
  for (Seat& seat : seats_) {
    // A robot is ready for the next game at once, so a person's SetReady alone starts the rematch.
    seat.ready = seat.robot;
    seat.autoPlay = false;
    seat.hasPlayed = true;
  }
  Broadcast(SeatList());
  Broadcast(score_);
  for (int index = 0; index < rules::kSeatCount; ++index) {
    const Seat& seat = seats_[index];
    // Someone whose connection was lost kept the seat during the game and gives it up here, unless
    // a new Welcome came in time.
    if (seat.IsPerson() && (seat.leaving || !seat.welcomed)) Vacate(index);
  }
  if (onEnd_) onEnd_(winner, secondsToRest);
}

GameEndUserInfo Table::ResultOf(int index, std::optional<int> winner) const {
  const Seat& seat = seats_[index];
  const bool won = winner == index;
  GameEndUserInfo result{.userId = seat.user, .outcome = Outcome::Draw};
  if (winner) {
    const auto coins = static_cast<std::int64_t>(venue_.CardOf(seat.user).coins);
    result.outcome = won ? Outcome::Won : Outcome::Lost;
    // The loser pays at most what they have: with a loserGain of -500 and 200 coins the change is
    // -200. The winner's gain is not reduced to match.
    result.coinChange = won ? stakes_.winnerGain : std::max(stakes_.loserGain, -coins);
  }
  if (seat.leaving)
    result.flags = GameEndUserInfo::kRanAway;
  else
    result.experienceChange = (won ? kWinnerExperience : kLoserExperience) * (venue_.rules.tier + 1);
  return result;
}

void Table::Settle(int index, const GameEndUserInfo& result) {
  const Seat& seat = seats_[index];
  if (seat.robot) return;
  const Feats feats = game_->FeatsOf(index);
  const MsgRLA rewards =
      venue_.host.Settle(seat.user, {.game = venue_.rules.game,
                                     .coinChange = result.coinChange,
                                     .experienceChange = result.experienceChange,
                                     .outcome = result.outcome,
                                     .perfectGame = feats.perfectGame,
                                     .highestBreak = feats.highestBreak,
                                     .winsKnockout = stakes_.round == kFinalRound && result.outcome == Outcome::Won});
  if (seat.welcomed && (rewards.coins != 0 || !rewards.props.empty()))
    venue_.links.Send(seat.user, LoginRole::Player, rewards);
}

void Table::OnStep(UserId user, wire::ByteView package) {
  if (IsPlaying() && Seats(user)) game_->OnStep(*SeatOf(user), package);
}

void Table::OnUse(UserId user, const PropAmount& prop) {
  const std::optional<int> star = venue_.host.StarOf(user, prop.propId);
  if (!IsPlaying() || !Seats(user) || !star) return;
  rules::ItemStep item{.id = prop.propId};
  if (IsCue(prop.propId)) {
    // Stars count from 1 for a usable cue, the referee's value from 0: star 3 becomes 2, and a
    // worn-out cue becomes kCueInvalid.
    item.first = *star == 0 ? rules::Equipment::kCueInvalid : static_cast<std::uint8_t>(*star - 1);
    item.second = prop.skin;
    venue_.host.WearCue(user, prop.propId);
  }
  game_->OnItem(*SeatOf(user), item);
}

void Table::OnAutoPlay(UserId user, bool on) {
  if (!IsPlaying() || !Seats(user)) return;
  seats_[*SeatOf(user)].autoPlay = on;
  Broadcast(MsgGAT{.userId = user, .mask = MsgGAT::kAutoPlay, .autoPlay = on});
  // Switching it off changes only the flag; a turn already taken over is played to its end by the
  // deputy.
  if (on) game_->OnAutoPlay(*SeatOf(user));
}

// Only the fixed phrases are passed on: a text is the server's way to announce a watcher.
void Table::OnChat(UserId user, std::uint16_t phrase) {
  if (phrase != 0) Broadcast(MsgCHT{user, {phrase}});
}

void Table::OnWatcherChat(UserId watcher, std::uint16_t phrase) {
  if (phrase != 0 && watchers_.contains(watcher)) Broadcast(MsgCHE{watcher, watchers_.at(watcher), {phrase}});
}

void Table::AddWatcher(UserId watcher, UserId watched) {
  // Sent before the watcher is entered, so they do not receive their own announcement. For user 17
  // the text is @17, a space and the name.
  Broadcast(MsgCHE{0, watched, {0, "@" + std::to_string(watcher) + " " + venue_.CardOf(watcher).name.Str()}});
  watchers_[watcher] = watched;
  Introduce(watcher, LoginRole::Watcher);
}

}  // namespace standin
