// Where a new player's first game takes place.
#pragma once

#include "data/catalogue/RoomDirectory.h"

// The humblest listed room of that type; of equals, the first by name. Empty when there is none.
std::string ChooseFirstRoom(const RoomDirectory::Rooms& rooms, RoomType type);
bool MayEnterFirstRoom(const ServerInfoEx& room, std::int64_t experience, std::int64_t coins);
