#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/messages/CatalogueMessages.h"

using RoomType = std::uint8_t;  // One of MPMSG::RoomKind.
using RoomCity = std::uint8_t;  // 0 to 4.

// These allow for the seating mode (GameConfig::GetRealRoomType). Challenge rooms count with their game, and the
// knockout is pool.
bool IsPoolRoom(RoomType type);
bool IsSnookerRoom(RoomType type);

// A room and its settings. A maximum of 0 or less means none.
struct ServerInfoEx : MPMSG::ServerInfo {
  static constexpr RoomCity kDisabled = 255;

  std::string nameKey{};
  RoomCity city = 0;
  std::int32_t level = 0;  // The order of the rooms, and their stars less one.
  std::int32_t minExperience = 0;
  std::int32_t maxExperience = 0;
  std::int32_t minCoins = 0;
  std::int32_t maxCoins = 0;
  std::int32_t firstPrize = 0;  // Both of the knockout.
  std::int32_t secondPrize = 0;
  std::int32_t tables = 0;
  std::int32_t aimLine = 0;     // 0 hides it.
  std::int32_t pocketCall = 0;  // 1 for the black, 2 for every ball.
  std::int32_t prize = 0;
  std::int32_t gemFee = 0;  // For a player without the minimum of coins.
  std::int32_t simple = 0;  // Not 0: simplified snooker.
};

// The rooms that the login server listed. A part of SystemData. A new list replaces them all: keep names, not pointers.
class RoomDirectory {
 public:
  using Rooms = std::map<std::string, ServerInfoEx, std::less<>>;

  const Rooms& GetServerRooms() const { return rooms_; }
  // Null when there is none.
  const ServerInfoEx* GetServerRoomInfo(std::string_view name) const;
  // The name of the best room to enter, or an empty text.
  std::string GetServerRoom(RoomCity city, RoomType type) const;

  void SetServerRooms(const std::vector<MPMSG::ServerInfo>& rooms);
  void SetRoomSettings(const std::vector<MPMSG::RoomSettings>& settings);

 private:
  Rooms rooms_;
};
