#pragma once

#include <array>
#include <functional>
#include <map>

#include "standin/table/RunningGame.h"

namespace standin {

// A knockout's rounds count from 0.
inline constexpr std::uint16_t kFinalRound = 2;

// Two seats, those who watch them, and the games played there.
class Table final : private RunningGame::Audience {
 public:
  // What is played for.
  struct Stakes {
    std::int64_t winnerGain = 0;
    std::int64_t loserGain = 0;  // negative for a stake, of which the loser pays what they have
    std::uint16_t round = 0;     // of a knockout
  };
  using EndHandler = std::function<void(std::optional<int> winner, double secondsToRest)>;

  Table(Venue& venue, std::uint16_t number, const Stakes& stakes, EndHandler onEnd = {});

  std::uint16_t Number() const { return number_; }
  bool IsPlaying() const { return game_ && !game_->IsOver(); }
  bool Seats(UserId user) const { return SeatOf(user).has_value(); }
  bool HasFreeSeat() const { return Seats(0); }
  bool IsDeserted() const { return !seats_[0].IsPerson() && !seats_[1].IsPerson(); }
  // A player sits alone and wants an opponent, as opposed to still looking at the last game's result.
  bool IsWaiting() const;
  // The user has finished a game here.
  bool HasPlayed(UserId user) const { return Seats(user) && seats_[*SeatOf(user)].hasPlayed; }

  // Takes a free seat.
  void Sit(const Entrant& entrant);
  // Tells a seated user how things stand, and from then on what happens.
  void Welcome(UserId user);
  // Until the next Welcome: a new connection must not hear of a game before it knows its state.
  void OnLinkLost(UserId user);
  // Gives up a running game.
  void Leave(UserId user);
  // A game starts when both are ready; one who stays alone gets a robot.
  void SetReady(UserId user);
  void Start();

  void OnStep(UserId user, wire::ByteView package);
  void OnUse(UserId user, const MPMSG::PropAmount& prop);
  void OnAutoPlay(UserId user, bool on);
  void OnChat(UserId user, std::uint16_t phrase);

  void AddWatcher(UserId watcher, UserId watched);
  void RemoveWatcher(UserId watcher) { watchers_.erase(watcher); }
  void OnWatcherChat(UserId watcher, std::uint16_t phrase);

 private:
  struct Seat : Entrant {
    bool ready = false;
    bool welcomed = false;  // is told what happens here
    bool autoPlay = false;
    bool hasPlayed = false;
    bool leaving = false;
  };

  void Announce(const MPMSG::MsgGAM& message) override { Broadcast(message); }
  void Announce(const MPMSG::MsgSSY& clocks) override { Broadcast(clocks); }
  bool IsAnyoneLooking() const override { return !IsDeserted() || !watchers_.empty(); }
  void OnGameOver(std::optional<int> winner, double secondsToRest) override;

  std::optional<int> SeatOf(UserId user) const;
  MPMSG::GameEndUserInfo ResultOf(int seat, std::optional<int> winner) const;
  void Settle(int seat, const MPMSG::GameEndUserInfo& result);
  void Vacate(int seat);
  void CallRobot();
  void Introduce(UserId user, LoginRole role);
  MPMSG::MsgGST SeatList() const;

  void Broadcast(const auto& record) const {
    for (const Seat& seat : seats_)
      if (seat.welcomed && !seat.leaving) venue_.links.Send(seat.user, LoginRole::Player, record);
    for (const auto& [watcher, watched] : watchers_) venue_.links.Send(watcher, LoginRole::Watcher, record);
  }

  Venue& venue_;
  const std::uint16_t number_;
  const Stakes stakes_;
  const EndHandler onEnd_;
  std::array<Seat, rules::kSeatCount> seats_{};
  std::map<UserId, UserId> watchers_;  // and whom each watches
  MPMSG::MsgAGG score_;
  int nextBreaker_;
  std::optional<RunningGame> game_;
  Alarm robotCall_;
};

}  // namespace standin
