// The way from a tap on a room's card to its server.
#pragma once

#include <string_view>

#include "data/catalogue/RoomDirectory.h"

namespace lobby {

// The waiting dialog of an entry. Whoever hears the room's answer closes it.
inline constexpr std::string_view kEnteringRoomTag = "load_entercity";

// Connects to the best room of that city and type, or else tells the player what is lacking.
void TryToEnterRoom(RoomCity city, RoomType type);

void TellLevelNeeded(int level);

}  // namespace lobby
