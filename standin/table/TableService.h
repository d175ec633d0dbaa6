#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "standin/table/Scheduler.h"
#include "standin/table/TableHost.h"

namespace standin {

// Where a user is in a room: what RMG and RUM report.
struct Whereabouts {
  std::string room;
  bool playing = false;  // in a running game or knockout; otherwise waiting for one
};

// The seats, tables, games and knockouts of every room. All calls come from the socket loop.
class TableService {
 public:
  TableService(TableHost& host, Scheduler& scheduler);
  ~TableService();

  // A connection has logged in with role Room, Player or Watcher and been sent its UIF. An earlier connection of the
  // user in that role is replaced and closed. `link` stays valid until Disconnect.
  void Connect(TableLink& link, UserId user, MPMSG::LoginRole role, const RoomRules& room);
  void Disconnect(TableLink& link);
  // Every message of such a connection but LGN, QII, BUY and BPD. False when it is malformed.
  bool Receive(TableLink& link, wire::ByteView message);

  // The user has logged in to the lobby again: their table connection is told so and closed.
  void OnSecondLogin(UserId user);
  std::optional<Whereabouts> Find(UserId user) const;
  int PlayerCount(const std::string& room) const;

  // A test control, such as "robots off"; docs/protocol.md lists them. False when it is none of the tables'.
  bool Control(std::string_view command);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace standin
