#pragma once

// The ids, kinds and catalogue records of everything that a player can own.

#include <array>

#include "net/messages/CatalogueMessages.h"

enum class PropItemType { Other = 0, Cue = 1, Table = 2, Fragment = 3, Repair = 4 };

namespace prop {

inline constexpr int kCoins = 0;  // In costs and rewards only; coins are not in the bag.
inline constexpr int kFreeCue = -1;
inline constexpr int kFreeTable = -2;
inline constexpr int kStarterCue = 71;
inline constexpr int kGems = 403;
inline constexpr int kFirstCue = 42;
inline constexpr int kLastCue = 250;
inline constexpr int kFirstTable = 251;
inline constexpr int kLastTable = 255;
inline constexpr int kRepairOffset = 1000;  // A cue's id plus this is its repair item.

constexpr bool IsCue(int id) { return id == kFreeCue || (id >= kFirstCue && id <= kLastCue); }
constexpr bool IsTable(int id) { return id == kFreeTable || (id >= kFirstTable && id <= kLastTable); }
constexpr bool IsRepair(int id) { return id >= kFirstCue + kRepairOffset && id <= kLastCue + kRepairOffset; }
// Everybody has these.
constexpr bool IsBuiltIn(int id) { return id == kFreeCue || id == kFreeTable || id == kStarterCue; }

inline constexpr int kCueDurability = 50;  // Of a cue bought for coins, and what a repair adds.
inline constexpr std::int64_t kSecondsPerDay = 86400;

struct RentPeriod {
  int days;
  int priceFactor;  // Of a day's price.
};
// The store numbers them from 1.
inline constexpr std::array<RentPeriod, 4> kRentPeriods = {{{1, 1}, {7, 3}, {30, 6}, {365, 36}}};

}  // namespace prop

// In hundredths.
struct CueAttributes {
  std::uint16_t force = 0;
  std::uint16_t spin = 0;
  std::uint16_t aimLine = 0;

  bool operator==(const CueAttributes&) const = default;
};

// A prop as the server sent it, and what the game derives from the whole catalogue.
struct PropTypeInfoEX : MPMSG::PropTypeInfo {
  // By the cue's stars (UserDocData::GetUserCueStar): row 0 is the worn cue, row 1 level 0.
  using LevelRows = std::array<CueAttributes, 10>;

  std::int32_t packSize = 1;
  std::array<std::int32_t, 4> rentPrices{};  // Gems, by prop::kRentPeriods. Cues and tables.
  float experienceFactor = 0;                // Tables.

  // The rest is of cues. `grade`, as sent, is also the cue's kind: 4 has a pocket effect.
  std::uint8_t displayGrade = 0;  // 0 to 6.
  std::int32_t coinRepairPrice = 0;
  std::array<std::int32_t, 3> gemRepairPrices{};  // By prop::kRentPeriods.
  LevelRows maxima{};                             // What the store shows, and the most that the player may set.
  LevelRows tableParameters{};                    // What the table plays with.
  std::uint16_t storeOrder = 0;
  std::uint16_t bookOrder = 0;
  std::int32_t riseSource = 0;  // The cue that rises into this one, and lends it its picture and effect; or 0.
  std::uint16_t unlockLevel = 0;
};
