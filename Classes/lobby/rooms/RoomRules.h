// Which rooms the lobby offers, and who may enter them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/catalogue/RoomDirectory.h"
#include "lobby/rooms/RoomMode.h"

// The values of ServerInfoEx::pocketCall that ask for a call.
enum PocketCall : std::int32_t { kCallBlack = 1, kCallEveryBall = 2 };

// The order of every row of rooms.
inline bool CompareStar(const ServerInfoEx& a, const ServerInfoEx& b) { return a.level < b.level; }

// Allows for the seating mode.
RoomType RoomTypeOf(RoomMode mode);

// One room for each city and minimum of experience, hidden ones left out.
RoomNames ListRooms(const RoomDirectory::Rooms& rooms, RoomType type);

// Copies of those that exist and are not disabled, in the order of their cards.
std::vector<ServerInfoEx> RoomsForCards(const RoomDirectory::Rooms& rooms, const RoomNames& names);

// The help page on the room's rules.
std::string_view RoomHelpKey(RoomMode mode, const ServerInfoEx& room);

// What the door looks at.
struct Entrant {
  std::int64_t experience = 0;
  std::int64_t coins = 0;
  std::int64_t gems = 0;

  static Entrant ThePlayer();
};

enum class EntryVerdict {
  Admitted,
  LevelTooLow,
  OfferedGemFee,  // Too few coins, but the fee in gems would do.
  TooPoor,
  TooStrong,  // Above both of the room's upper limits.
};

// Snooker rooms are open at every level.
bool IsOpenAtLevel(const ServerInfoEx& room, std::int64_t experience);
// It takes more gems than the fee.
inline bool CanPayGemFee(const ServerInfoEx& room, std::int64_t gems) { return room.gemFee > 0 && gems > room.gemFee; }
EntryVerdict CheckEntry(const ServerInfoEx& room, const Entrant& player);

// Whether a whole mode is closed to the player, which its easiest room decides.
struct RoomLockInfo {
  int level = 0;  // That opens it.
  bool locked = false;
  RoomType type = 0;
};

RoomLockInfo FindRoomLock(const RoomDirectory::Rooms& rooms, RoomType type, std::int64_t experience);
