/*
 * Decides which rooms the lobby lists, in what order, and whether a player may enter one. Lists
 * travel as names: ListRooms picks them from a directory, and RoomsForCards turns them back into
 * records from the directory it is given. CheckEntry judges an Entrant, a snapshot of experience,
 * coins and gems.
 */
#include "lobby/rooms/RoomRules.h"

#include <algorithm>
#include <map>

#include "data/UserDocData.h"
#include "data/catalogue/Props.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"

namespace {

bool IsListedAs(const ServerInfoEx& room, RoomType type) { return room.type == type && !room.IsHidden(); }

std::int64_t ListKey(const ServerInfoEx& room) {
  return std::int64_t{10} * static_cast<std::int8_t>(room.city) + room.minExperience;
}

// A maximum of zero or less means that there is no limit.
bool Exceeds(std::int64_t amount, std::int32_t maximum) { return maximum > 0 && amount > maximum; }

}  // namespace

RoomType RoomTypeOf(RoomMode mode) {
  using namespace MPMSG::RoomKind;
  // Indexed by RoomMode, so the order here must match the enum's.
  constexpr RoomType kTypes[kRoomModeCount] = {kPool, kKnockout, kSnooker};
  return GameConfig::getInstance()->GetRealRoomType(kTypes[static_cast<std::size_t>(mode)]);
}

RoomNames ListRooms(const RoomDirectory::Rooms& rooms, RoomType type) {
  std::map<std::int64_t, std::string> byKey;
  for (const auto& [name, room] : rooms) {
    // The first room met under a key stays and later ones are dropped. The map then yields the
    // names by rising key.
    if (IsListedAs(room, type)) byKey.try_emplace(ListKey(room), name);
  }
  RoomNames names;
  for (const auto& [key, name] : byKey) names.push_back(name);
  return names;
}

std::vector<ServerInfoEx> RoomsForCards(const RoomDirectory::Rooms& rooms, const RoomNames& names) {
  std::vector<ServerInfoEx> found;
  for (const std::string& name : names) {
    const auto room = rooms.find(name);
    // A name that is no longer in the directory is passed over, so the result can be shorter than
    // the list of names.
    if (room != rooms.end() && room->second.city != ServerInfoEx::kDisabled) found.push_back(room->second);
  }
  // Being stable, the sort leaves rooms of equal level in the order of their names in the list.
  std::ranges::stable_sort(found, CompareStar);
  return found;
}

std::string_view RoomHelpKey(RoomMode mode, const ServerInfoEx& room) {
  if (mode == RoomMode::Snooker) return room.simple ? "sinuokejianhua" : "sinuokewanzheng";
  if (room.pocketCall == kCallEveryBall) return "zhidaidaqiu";
  if (room.pocketCall == kCallBlack) return room.aimLine ? "hei8zhidaichang" : "hei8zhidaiwumiaozhunxian";
  return room.aimLine ? "biaozhunchang" : "wumiaozhunxianchang";
}

Entrant Entrant::ThePlayer() {
  const UserDocInfo& player = UserDoc().getuserInfo();
  return {player.experience, player.coins, UserDoc().GetUserPropCount(prop::kGems)};
}

bool IsOpenAtLevel(const ServerInfoEx& room, std::int64_t experience) {
  return IsSnookerRoom(room.type) || experience >= room.minExperience;
}

EntryVerdict CheckEntry(const ServerInfoEx& room, const Entrant& player) {
  using enum EntryVerdict;
  if (!IsOpenAtLevel(room, player.experience)) return LevelTooLow;
  if (player.coins < room.minCoins) return CanPayGemFee(room, player.gems) ? OfferedGemFee : TooPoor;
  // Both limits must be passed. With maxima of 1000 experience and 5000 coins, a player with 2000
  // and 4000 is admitted, and one with 2000 and 6000 is too strong. If either maximum is zero,
  // nobody is.
  return Exceeds(player.experience, room.maxExperience) && Exceeds(player.coins, room.maxCoins) ? TooStrong : Admitted;
}

RoomLockInfo FindRoomLock(const RoomDirectory::Rooms& rooms, RoomType type, std::int64_t experience) {
  const ServerInfoEx* easiest = nullptr;
  for (const auto& [name, room] : rooms) {
    if (IsListedAs(room, type) && (!easiest || CompareStar(room, *easiest))) easiest = &room;
  }
  // With no listed room, or with the easiest one disabled, the mode counts as unlocked at level 0.
  if (!easiest || easiest->city == ServerInfoEx::kDisabled) return {.type = type};
  return {JxTool::GetLevelByExp_Net(easiest->minExperience), experience < easiest->minExperience, type};
}
