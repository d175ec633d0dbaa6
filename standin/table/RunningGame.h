#pragma once

#include <array>
#include <deque>

#include "rules/common/Seats.h"
#include "standin/table/Venue.h"

namespace standin {

// One game from its start block to its end: the referee, the clocks, and the robots that play a seat or take over a
// turn whose clock has run out.
class RunningGame {
 public:
  class Audience {
   public:
    virtual void Announce(const MPMSG::MsgGAM& message) = 0;
    virtual void Announce(const MPMSG::MsgSSY& clocks) = 0;
    virtual bool IsAnyoneLooking() const = 0;
    // `secondsToRest`: how long the last shot still runs on the players' screens.
    virtual void OnGameOver(std::optional<int> winner, double secondsToRest) = 0;

   protected:
    ~Audience() = default;
  };

  // Announces the start. `robots` tells which seats are theirs.
  RunningGame(Venue& venue, Audience& audience, std::array<bool, rules::kSeatCount> robots, int breaker);

  bool IsOver() const { return referee_->IsOver(); }
  Feats FeatsOf(int seat) const { return referee_->FeatsOf(seat); }
  // For someone who joins in the course of the game.
  MPMSG::MsgGAM ResumeMessage() const;
  // Knockout games only.
  std::optional<MPMSG::MsgSSY> GameClocks() const;

  void OnStep(int seat, wire::ByteView package);
  void OnItem(int seat, const rules::ItemStep& item);
  // The player's own clock has run out.
  void OnAutoPlay(int seat);
  void Forfeit(int seat);

 private:
  struct Seat {
    bool robot = false;
    int timeOuts = 0;  // in a row
    double gameSeconds = 0;
  };
  struct Turn {
    int seat = 0;
    double start = 0;  // when the players can see that it has begun
    bool takenOver = false;
    std::deque<wire::Bytes> plan{};
  };

  void Carry(const Ruling& ruling);
  void BeginTurn(double delay);
  void OnClockOut();
  void TakeOver();
  void PlayNextStep();
  HERO_ZONE::CHeroAIParam Skill() const;
  double Elapsed() const;
  double Paced(double seconds) const;
  std::uint16_t ClockSeconds(double elapsed) const;

  Venue& venue_;
  Audience& audience_;
  std::unique_ptr<Referee> referee_;
  std::array<Seat, rules::kSeatCount> seats_;
  Turn turn_;
  Alarm alarm_;
};

}  // namespace standin
