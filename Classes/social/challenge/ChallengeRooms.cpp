/*
 * Picks the challenge rooms that an amount of coins can enter and finds the card for a room.
 * PoolRooms and SnookerRooms turn a room kind into the configured type and hand it to
 * AffordableRooms with their own city order. CardOf uses the pool order to index both card tables,
 * so the order and the tables must be changed together.
 */
#include "social/challenge/ChallengeRooms.h"

#include <algorithm>
#include <array>

#include "framework/config/GameConfig.h"

namespace challenge {
namespace {

// City 4 comes before city 3. The place in this array, not the city number, picks the card and the
// fee icon.
constexpr std::array<RoomCity, 5> kCityOrder{0, 1, 2, 4, 3};
constexpr std::array<std::string_view, 5> kPoolCards{"lb_1v1_hongkong_card.png", "lb_1v1_chicago_card.png",
                                                     "lb_1v1_london_card.png", "lb_1v1_rio_card.png",
                                                     "lb_1v1_beijing_card.png"};
constexpr std::array<std::string_view, 5> kSnookerCards{"lb_sn_shanghai_card.png", "lb_sn_newyork_card.png",
                                                        "lb_sn_birmingham_card.png", "lb_1v1_rio_card.png",
                                                        "lb_1v1_beijing_card.png"};

}  // namespace

std::vector<ServerInfoEx> AffordableRooms(const RoomDirectory& rooms, RoomType type,
                                          const std::vector<RoomCity>& cities, std::int64_t coins) {
  std::vector<ServerInfoEx> chosen;
  for (const RoomCity city : cities) {
    const std::string name = rooms.GetServerRoom(city, type);
    if (name.empty()) continue;
    const ServerInfoEx* room = rooms.GetServerRoomInfo(name);
    // Having exactly the minimum is enough: 500 coins pass rooms of 100 and 500, but not one of
    // 1000. The entries are copies, so the result does not depend on the directory afterwards.
    if (room && coins >= room->minCoins) chosen.push_back(*room);
  }
  return chosen;
}

std::vector<ServerInfoEx> PoolRooms(const RoomDirectory& rooms, std::int64_t coins) {
  const RoomType type = GameConfig::getInstance()->GetRealRoomType(MPMSG::RoomKind::kPoolChallenge);
  return AffordableRooms(rooms, type, {kCityOrder.begin(), kCityOrder.end()}, coins);
}

std::vector<ServerInfoEx> SnookerRooms(const RoomDirectory& rooms, std::int64_t coins) {
  const RoomType type = GameConfig::getInstance()->GetRealRoomType(MPMSG::RoomKind::kSnookerChallenge);
  return AffordableRooms(rooms, type, {0, 1, 2, 3, 4}, coins);
}

CityCard CardOf(const ServerInfoEx& room) {
  const auto found = std::ranges::find(kCityOrder, room.city);
  // City 4 stands at place 3 and takes the fourth card and icon 4; city 3 takes the fifth card and
  // icon 5.
  const std::size_t place = found == kCityOrder.end() ? 0 : static_cast<std::size_t>(found - kCityOrder.begin());
  return {.picture = room.simple == 1 ? kSnookerCards[place] : kPoolCards[place],
          .feeIcon = static_cast<int>(place) + 1};
}

}  // namespace challenge
