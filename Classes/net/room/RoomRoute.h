#pragma once

#include <string>

#include "net/ClientConnection.h"
#include "net/login/ServerLists.h"

// How a room or table connection reaches its room: directly, or through the login server's proxies in turn.
class RoomRoute {
 public:
  explicit RoomRoute(ClientConnection& connection) : connection_(connection) {}

  // Does nothing for a room that is not listed, or when there is no usable address.
  void Connect(const std::string& room);
  // After a failed connect. False when no other proxy is left to try.
  bool TryNextProxy();
  // On a new connection, before any package. A proxy is told which room is wanted; if that fails, the connection is
  // closed and the result is false.
  bool Greet();

 private:
  LmServerItem GetProyItemFromList() { return TakeServer(proxies_); }

  ClientConnection& connection_;
  bool proxyInUse_ = false;
  ServerMap proxies_;
  decltype(MPMSG::ServerInfo::proxyHello) hello_{};  // Kept, since the list of rooms may be replaced meanwhile.
};

// Logs the last account in with its key. False, sending nothing, when there is none.
bool SendLoginKey(ClientConnection& connection, MPMSG::LoginRole role);

// User ids that come as numbers in JSON or in a text are 32 bits wide, and keep their sign.
constexpr MPMSG::UserId WidenUserId(std::int32_t id) { return static_cast<MPMSG::UserId>(std::int64_t{id}); }
