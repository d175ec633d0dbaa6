#pragma once

#include <map>

#include "standin/table/Room.h"

namespace standin {

// A room of one-on-one games. Players are paired as they come, or by the desk number of a challenge.
class DuelRoom final : public Room {
 public:
  explicit DuelRoom(Venue venue) : Room(std::move(venue)) {}

  Presence PresenceOf(UserId user) const override;
  int PlayerCount() const override { return static_cast<int>(visitors_.size()); }
  Table* TableOf(UserId user) const override;

  void OnSIT(UserId user, bool payWithGems) override;
  void OnSTB(UserId user, const MPMSG::MsgSTB& choice) override;
  void OnGLG(UserId user) override;
  void OnMCT(UserId user, const MPMSG::MsgMCT& command) override;
  void OnRunAway(UserId user) override { StandUp(user); }
  void Remove(UserId user) override { Dismiss(user, MPMSG::RoomSeatState::Standing); }
  void OnLinkLost(UserId user, LoginRole role) override;

 private:
  struct Visitor {
    std::uint16_t invitedTo = 0;  // the table of a challenge
    std::uint16_t lastTable = 0;  // left to find another opponent
    bool hasPlayed = false;       // the first game is paid for by getting in
  };

  std::vector<Table*> Tables() const override;
  void Readmit(UserId user) override;

  void Seat(UserId user);
  void MoveTo(UserId user, Table& table);
  Table* FindOpponent(UserId user) const;
  void SetReady(UserId user);
  void StandUp(UserId user);
  void Dismiss(UserId user, MPMSG::RoomSeatState state);

  std::map<UserId, Visitor> visitors_;
  std::vector<std::unique_ptr<Table>> tables_;
};

}  // namespace standin
