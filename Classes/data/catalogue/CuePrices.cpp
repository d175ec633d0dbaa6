// What it costs to improve a cue, and what selling it brings.
#include <fmt/format.h>

#include <cmath>

#include "data/UserDocData.h"
#include "data/catalogue/Amounts.h"
#include "data/catalogue/PropCatalogue.h"
#include "framework/config/GameConfig.h"

namespace {

constexpr double kRiseCoinFactor = 3.5;
constexpr double kLevelRefund = 0.8;
constexpr double kCoinsPerGemSpent = 100;
constexpr double kCoinsPerGemOfRent = 10;
// Bounds the loop in GetCueSellPrice, whatever level the item reports.
constexpr int kMostLevels = 255;

// Level 1 gives 1, level 2 gives 1.5 and level 3 gives 2.
double LevelScale(int level) { return 1 + 0.5 * (level - 1); }

// Gives "0,coins,material id,material count". The id and the count are zeroed together, so a
// material is never named without an amount. A null cue costs "0,0,0,0".
std::string CostText(const PropTypeInfoEX* cue, double coinScale, double materialScale) {
  if (!cue) return "0,0,0,0";
  const bool needsMaterial = materialScale != 0 && cue->materialId != 0 && cue->materialCount != 0;
  return fmt::format("0,{},{},{}", Rounded<std::uint32_t>(coinScale * cue->levelUpCoins),
                     needsMaterial ? cue->materialId : 0,
                     needsMaterial ? Rounded<std::uint32_t>(materialScale * cue->materialCount) : 0);
}

// A day that has begun counts.
double RentDaysLeft(const MPMSG::UserItemInfo& item) {
  // One and a half days left count as 2, and a rent that has run out gives 0 instead of a negative
  // number.
  const double seconds = static_cast<double>(SaturatingSum(item.rentEnd, -GameConfig::getInstance()->GetServerTime()));
  return std::max(std::ceil(seconds / prop::kSecondsPerDay), 0.0);
}

}  // namespace

std::uint32_t PropCatalogue::GetCueStrengthenPrice(int cue, int level) const {
  const PropTypeInfoEX* type = GetPropInfo(cue);
  if (!type || level == 0) return 0;
  // The gem price wins when there is one, and the result doesn't say which currency it is in. With
  // a base of 100, level 3 costs 200.
  const int base = type->strengthenGems != 0 ? type->strengthenGems : type->strengthenCoins;
  return Rounded<std::uint32_t>(LevelScale(level) * base);
}

std::string PropCatalogue::GetCueLvUpProp(int cue, int level) const {
  const PropTypeInfoEX* type = GetPropInfo(cue);
  // Only a cue that can't rise any further needs material to level up; for the others the scale of
  // 0 switches it off.
  return CostText(type, LevelScale(level), type && type->riseTarget == 0 ? LevelScale(level) : 0);
}

std::string PropCatalogue::GetCueRiseProp(int cue) const {
  const PropTypeInfoEX* type = GetPropInfo(cue);
  // A cue without a rise target is passed as null and so gets the all-zero text. Otherwise 1000
  // level-up coins become 3500, with the material count unscaled.
  return CostText(type && type->riseTarget != 0 ? type : nullptr, kRiseCoinFactor, 1);
}

std::uint64_t PropCatalogue::GetCueSellPrice(int cue) const {
  const PropTypeInfoEX* type = GetPropInfo(cue);
  const MPMSG::UserItemInfo* item = UserDoc().GetUserPropInfo(cue);
  if (!type || !item || (type->gemPrice == 0 && type->coinPrice == 0)) return 0;
  double spent = 0;
  // Adds up the price of every level from 1 to the item's own. With a base of 100 coins, level 3
  // gives 100 + 150 + 200 = 450, of which 360 is refunded.
  for (int level = 1; level <= std::min(item->level, kMostLevels); ++level) spent += GetCueStrengthenPrice(cue, level);
  // GetCueStrengthenPrice answers in gems for such a cue, so the sum is turned into coins before
  // it joins the other amounts.
  if (type->strengthenGems != 0) spent *= kCoinsPerGemSpent;
  const double rent = RentDaysLeft(*item) * type->gemPrice * kCoinsPerGemOfRent;
  return Truncated<std::uint64_t>(rent + static_cast<double>(item->count) * type->sellValue + kLevelRefund * spent);
}
