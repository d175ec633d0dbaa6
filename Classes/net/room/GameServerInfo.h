#pragma once

#include <string>

#include "data/ports/RoomsPort.h"
#include "net/messages/Common.h"

// A request to enter a room. A table connection gets a copy.
struct GameServerInfo {
  std::string roomName;
  ServerSocketType mode = ServerSocketType::Normal;
  std::uint16_t table = 0;            // As the room gave it.
  std::int32_t deskId = 0;            // Of a challenge that the player received.
  MPMSG::UserId challengeTarget = 0;  // Of one that the player sends.
  MPMSG::UserId watchedUser = 0;
  bool payWithGems = false;
};
