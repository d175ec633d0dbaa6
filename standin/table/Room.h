#pragma once

#include <memory>

#include "net/messages/RoomMessages.h"
#include "standin/table/Table.h"

namespace standin {

// A room's way of getting its users to tables. The handlers are named after the requests they answer.
class Room {
 public:
  enum class Presence { Absent, Waiting, Playing };

  static std::unique_ptr<Room> Make(Venue venue);
  virtual ~Room() = default;

  Venue& GetVenue() { return venue_; }
  virtual Presence PresenceOf(UserId user) const = 0;
  virtual int PlayerCount() const = 0;
  // The table at which the user sits now, if any.
  virtual Table* TableOf(UserId user) const = 0;

  // On the room connection.
  virtual void OnSIT(UserId user, bool payWithGems) = 0;
  virtual void OnSTB(UserId, const MPMSG::MsgSTB&) {}
  virtual void OnMCE(UserId, bool /*signUp*/) {}
  void OnRLG(UserId user);
  void OnSTD(UserId user);

  // On the table connection.
  virtual void OnGLG(UserId user) = 0;
  virtual void OnMCT(UserId user, const MPMSG::MsgMCT& command) = 0;
  // Gives up whatever the user is playing, but stays in the room.
  virtual void OnRunAway(UserId user) = 0;
  // The same, and leaves.
  virtual void Remove(UserId user) = 0;
  // One of the user's connections has gone. A running game keeps their seat.
  virtual void OnLinkLost(UserId user, LoginRole role) = 0;

  // On a watcher's connection.
  void OnOLG(UserId watcher, UserId watched);
  void OnCHE(UserId watcher, std::uint16_t phrase);
  void StopWatching(UserId watcher);

 protected:
  explicit Room(Venue venue) : venue_(std::move(venue)) {}

  virtual std::vector<Table*> Tables() const = 0;
  // Where `watcher` finds `watched`. A robot may sit at several tables at once.
  virtual Table* TableToWatch(UserId /*watcher*/, UserId watched) const { return TableOf(watched); }
  // Leads a playing user back to their game.
  virtual void Readmit(UserId user) = 0;

  void Tell(UserId user, const auto& record) const { venue_.links.Send(user, LoginRole::Room, record); }
  void Refuse(UserId user, MPMSG::MsgId request) const { Tell(user, MPMSG::MsgRER{request, 1}); }
  // Never 0.
  std::uint16_t NextNumber() { return ++lastNumber_ != 0 ? lastNumber_ : ++lastNumber_; }

  Venue venue_;

 private:
  std::uint16_t lastNumber_ = 0;
};

}  // namespace standin
