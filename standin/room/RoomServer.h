#pragma once

#include "net/messages/CatalogueMessages.h"
#include "standin/World.h"

namespace standin {

// The port that a room and its tables share, and how the room is described to clients and to the tables.
class RoomServer {
 public:
  RoomServer(World& world, const RoomConfig& config);

  const RoomConfig& Config() const { return config_; }
  RoomRules Rules() const;
  // The room's rows in TYP and SVE.
  MPMSG::ServerInfo Listing() const;
  MPMSG::RoomSettings Settings() const;

 private:
  std::uint8_t TypeInForce() const;

  World& world_;
  const RoomConfig& config_;
  std::uint16_t port_;
};

}  // namespace standin
