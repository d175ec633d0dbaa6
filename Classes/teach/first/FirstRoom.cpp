/*
 * Ranks the listed rooms of one type to pick a starting room, and checks a player's experience and
 * coins against a room's limits.
 */
#include "teach/first/FirstRoom.h"

std::string ChooseFirstRoom(const RoomDirectory::Rooms& rooms, RoomType type) {
  std::map<std::int64_t, std::string> byRank;
  for (const auto& [name, room] : rooms) {
    if (room.IsHidden() || room.type != type || room.city == ServerInfoEx::kDisabled) continue;
    // City 1 asking 5 ranks 15, ahead of city 0 asking 20. On a tie emplace keeps the earlier
    // entry.
    byRank.emplace(std::int64_t{room.city} * 10 + room.minExperience, name);
  }
  return byRank.empty() ? "" : byRank.begin()->second;
}

bool MayEnterFirstRoom(const ServerInfoEx& room, std::int64_t experience, std::int64_t coins) {
  const bool experienced = IsSnookerRoom(room.type) || experience >= room.minExperience;
  // Both caps must be set and exceeded; a cap of 0 means no limit.
  const bool outgrown =
      room.maxExperience > 0 && experience > room.maxExperience && room.maxCoins > 0 && coins > room.maxCoins;
  return experienced && coins >= room.minCoins && !outgrown;
}
