/*
 * Keeps the open, visible pool and snooker rooms by name and picks one to enter. SetServerRooms
 * starts a new list with bare records, and SetRoomSettings then fills in cities, limits and table
 * counts, so it has to be called after each new list. GetServerRoom relies on those settings for
 * the city and for how full a room is.
 */
#include "data/catalogue/RoomDirectory.h"

#include "framework/config/GameConfig.h"
#include "framework/tool/TextTool.h"

using namespace MPMSG::RoomKind;

namespace {

constexpr RoomCity kLastCity = 4;
constexpr float kCrowded = 0.7f;

// Each key ends in "=", which keeps "exp=" from matching inside "exp_m=": "exp_m_mon=5000" sets
// maxCoins alone.
constexpr std::pair<std::string_view, std::int32_t ServerInfoEx::*> kSettingKeys[] = {
    {"level=", &ServerInfoEx::level},         {"exp=", &ServerInfoEx::minExperience},
    {"exp_m=", &ServerInfoEx::maxExperience}, {"money=", &ServerInfoEx::minCoins},
    {"exp_m_mon=", &ServerInfoEx::maxCoins},  {"money_1=", &ServerInfoEx::firstPrize},
    {"money_2=", &ServerInfoEx::secondPrize}, {"table=", &ServerInfoEx::tables},
    {"line=", &ServerInfoEx::aimLine},        {"eight=", &ServerInfoEx::pocketCall},
    {"win=", &ServerInfoEx::prize},           {"diamond=", &ServerInfoEx::gemFee},
    {"simple=", &ServerInfoEx::simple},
};

RoomType Real(RoomType type) { return GameConfig::getInstance()->GetRealRoomType(type); }

void ApplySettings(const MPMSG::RoomSettings& settings, ServerInfoEx& room) {
  room.city = settings.city;
  if (IsPoolRoom(room.type)) room.nameKey = "KEY_MODEL_CARD_XIANGGANG";
  if (IsSnookerRoom(room.type)) room.nameKey = "KEY_MODEL_CARD_SHANGHAI";
  // Has to follow the pool test, as a knockout room is a pool room too and would end with the pool
  // name.
  if (room.type == kKnockout) room.nameKey = "KEY_MODEL_CARD_MACAO";
  // These two go back to their defaults when the text leaves them out; the other numbers keep what
  // they had.
  room.aimLine = 1;
  room.pocketCall = 0;
  for (const std::string& item : TextTool::explodeStr(",", settings.settings.View())) {
    for (const auto& [key, field] : kSettingKeys) {
      const std::size_t at = item.find(key);
      if (at != std::string::npos) room.*field = engine::Value(item.substr(at + key.size())).AsInt();
    }
  }
}

float Occupancy(const ServerInfoEx& room) {
  // A table seats two: 7 players at 10 tables give 0.35. A room without tables counts as full.
  return room.tables > 0 ? static_cast<float>(room.players) / (2.0f * static_cast<float>(room.tables)) : 1;
}

}  // namespace

bool IsPoolRoom(RoomType type) { return type == Real(kPool) || type == kPoolChallenge || type == kKnockout; }

bool IsSnookerRoom(RoomType type) { return type == Real(kSnooker) || type == kSnookerChallenge; }

const ServerInfoEx* RoomDirectory::GetServerRoomInfo(std::string_view name) const {
  const auto found = rooms_.find(name);
  return found != rooms_.end() ? &found->second : nullptr;
}

std::string RoomDirectory::GetServerRoom(RoomCity city, RoomType type) const {
  if (!IsPoolRoom(type) && !IsSnookerRoom(type)) return {};
  std::map<float, std::string> byOccupancy;
  for (const auto& [name, room] : rooms_) {
    if (room.city != (city > kLastCity ? 0 : city) || room.type != type) continue;
    // Challenge rooms are not weighed: the first by name is taken.
    if (type == kPoolChallenge || type == kSnookerChallenge) return name;
    byOccupancy[Occupancy(room)] = name;
  }
  if (byOccupancy.empty()) return {};
  // The fullest room that is not crowded, or else the least crowded.
  const auto crowded = byOccupancy.lower_bound(kCrowded);
  // With 0.2, 0.5 and 0.8 this takes 0.5; with 0.75 and 0.9 nothing lies below 0.7, so it takes
  // 0.75.
  return (crowded == byOccupancy.begin() ? crowded : std::prev(crowded))->second;
}

void RoomDirectory::SetServerRooms(const std::vector<MPMSG::ServerInfo>& rooms) {
  rooms_.clear();
  for (const MPMSG::ServerInfo& room : rooms) {
    const bool playable = IsPoolRoom(room.type) || IsSnookerRoom(room.type);
    if (playable && room.IsOpen() && !room.IsHidden()) rooms_[room.name.Str()] = {room};
  }
}

void RoomDirectory::SetRoomSettings(const std::vector<MPMSG::RoomSettings>& settings) {
  for (const MPMSG::RoomSettings& sent : settings) {
    if (const auto room = rooms_.find(sent.name.View()); room != rooms_.end()) ApplySettings(sent, room->second);
  }
}
