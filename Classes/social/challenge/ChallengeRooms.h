// What the two challenge windows share: the rooms a challenger may choose and the city card of a room.
#pragma once

#include <string_view>
#include <vector>

#include "data/catalogue/RoomDirectory.h"

namespace challenge {

// The rooms of one game, in the order of its cities, that coins of this amount can pay for.
std::vector<ServerInfoEx> AffordableRooms(const RoomDirectory& rooms, RoomType type,
                                          const std::vector<RoomCity>& cities, std::int64_t coins);
std::vector<ServerInfoEx> PoolRooms(const RoomDirectory& rooms, std::int64_t coins);
std::vector<ServerInfoEx> SnookerRooms(const RoomDirectory& rooms, std::int64_t coins);

struct CityCard {
  std::string_view picture;
  int feeIcon = 1;  // Of "Pay_Coin_%d.png".
};
// The card and fee icon of a room: by the place of its city among the 8-ball cities, the snooker look for a simplified
// room. A city outside 0 to 4 takes the first card.
CityCard CardOf(const ServerInfoEx& room);

}  // namespace challenge
