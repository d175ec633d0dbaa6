#include "standin/accounts/Books.h"

namespace standin {
namespace {

constexpr std::int32_t kNewCueDurability = 50;
constexpr std::int64_t kComposedRent = 30 * kSecondsPerDay;
constexpr std::int32_t kMostAtOnce = 9999;
constexpr std::int64_t kCoinsPerRentGem = 10;

// 0 for a multiplier that stands for no period.
std::int64_t RentSeconds(std::int32_t multiplier) {
  static const std::map<std::int32_t, std::int64_t> kDays{{1, 1}, {3, 7}, {6, 30}, {36, 365}};
  return kDays.contains(multiplier) ? kDays.at(multiplier) * kSecondsPerDay : 0;
}

// Each level costs half the base more than the one before, rounded half up.
std::int64_t AtLevel(std::int64_t base, int level) { return (base * (level + 1) + 1) / 2; }

std::int64_t PriceIn(const Prop& prop, Currency currency) {
  return currency == Currency::Coins ? prop.coins : prop.gems;
}

void CountBreak(GameCounters& games, int points) {
  games.highestBreak = static_cast<std::uint8_t>(std::max<int>(games.highestBreak, points));
  if (points >= 50) ++games.breaks50;
  if (points >= 100) ++games.breaks100;
  if (points >= 147) ++games.breaks147;
}

void Count(GameCounters& games, const Settlement& settlement) {
  using Outcome = MPMSG::GameEndUserInfo::Outcome;
  const bool snooker = settlement.game == TableGameKind::Snooker;
  if (settlement.outcome == Outcome::Won) {
    ++(snooker ? games.snookerWins : games.wins);
    games.longestSeries = std::max(games.longestSeries, ++games.series);
  } else if (settlement.outcome == Outcome::Lost) {
    ++(snooker ? games.snookerLosses : games.losses);
    games.series = 0;
  }
  games.perfectGames += settlement.perfectGame;
  games.knockoutsPlayed += settlement.entersKnockout;
  games.knockoutTitles += settlement.winsKnockout;
  CountBreak(games, settlement.highestBreak);
}

}  // namespace

bool Books::TryPay(std::int64_t coins, std::int32_t propId, std::int64_t count) {
  if (account_.coins < coins || account_.Item(propId).count < count) return false;
  AddCoins(-coins);
  if (count > 0) AddProp(propId, static_cast<std::int32_t>(-count));
  return true;
}

bool Books::TryPayIn(Currency currency, std::int64_t amount) {
  return currency == Currency::Coins ? TryPay(amount) : TryPay(0, kGems, amount);
}

void Books::AddCoins(std::int64_t change) { account_.coins = std::max<std::int64_t>(0, account_.coins + change); }

void Books::AddProp(std::int32_t propId, std::int32_t count, std::int64_t seconds, std::int32_t durability) {
  const bool ownedTable = IsTable(propId) && account_.bag.contains(propId);
  BagItem& item = account_.bag[propId];
  if (!ownedTable)
    item.count = static_cast<std::int32_t>(std::min<std::int64_t>(INT32_MAX, std::int64_t{item.count} + count));
  item.durability = std::max(0, item.durability + durability);
  if (seconds > 0) item.rentEnd = std::max(item.rentEnd, now_) + seconds;
  if (item.count <= 0) {
    account_.bag.erase(propId);
  } else if (IsCue(propId)) {
    account_.collection.insert(static_cast<std::uint16_t>(propId));
  }
}

void Books::Grant(const Prize& prize) {
  if (prize.prop == 0) return AddCoins(prize.count);
  AddProp(prize.prop, prize.count);
}

Refusal Books::Buy(std::int32_t propId, std::int32_t count, Currency currency) {
  const Prop* const prop = catalogue_.FindProp(propId);
  if (!prop || !prop->onSale || PriceIn(*prop, currency) <= 0) return Refusal::NotOffered;
  if (count < 1 || count > kMostAtOnce) return Refusal::Failed;
  if (IsCue(propId) || IsTable(propId) || IsRepair(propId)) return BuyEquipment(*prop, count, currency);
  if (!TryPayIn(currency, PriceIn(*prop, currency) * count)) return Refusal::CannotAfford;
  AddProp(propId, count);
  return Refusal::None;
}

// Coins buy durability and gems buy time. A repair buys the same without another cue.
Refusal Books::BuyEquipment(const Prop& prop, std::int32_t multiplier, Currency currency) {
  const bool repair = IsRepair(prop.id);
  const bool rental = currency == Currency::Gems;
  const std::int32_t target = repair ? prop.id - kRepairOffset : prop.id;
  if (rental ? RentSeconds(multiplier) == 0 : multiplier != 1) return Refusal::Failed;
  if (repair && !account_.bag.contains(target)) return Refusal::Failed;
  if (!TryPayIn(currency, PriceIn(prop, currency) * multiplier)) return Refusal::CannotAfford;
  AddProp(target, repair ? 0 : 1, rental ? RentSeconds(multiplier) : 0, rental ? 0 : kNewCueDurability);
  return Refusal::None;
}

Refusal Books::Sell(std::int32_t propId, std::int32_t count) {
  const Prop* const prop = catalogue_.FindProp(propId);
  if (!prop || prop->sellValue <= 0) return Refusal::NotOffered;
  if (count < 1 || count > account_.Item(propId).count) return Refusal::CannotAfford;
  AddCoins(SaleValue(*prop, count));
  AddProp(propId, -count);
  return Refusal::None;
}

// Rent and levels belong to the whole stack of a cue, so they are paid out only with the last of it.
std::int64_t Books::SaleValue(const Prop& prop, std::int32_t count) const {
  const BagItem item = account_.Item(prop.id);
  const std::int64_t value = std::int64_t{count} * prop.sellValue;
  if (!IsCue(prop.id) || count < item.count) return value;
  const std::int64_t daysLeft = (std::max<std::int64_t>(0, item.rentEnd - now_) + kSecondsPerDay - 1) / kSecondsPerDay;
  std::int64_t spent = 0;
  for (int level = 1; level <= item.level; ++level) spent += AtLevel(prop.levelCoins, level);
  return value + daysLeft * prop.gems * kCoinsPerRentGem + spent * 4 / 5;
}

Refusal Books::Compose(std::int32_t fragmentId) {
  const Prop* const fragment = catalogue_.FindProp(fragmentId);
  if (!fragment || fragment->composesInto == 0) return Refusal::NotOffered;
  if (!TryPay(0, fragmentId, fragment->fragments)) return Refusal::CannotAfford;
  const bool rental = IsTable(fragment->composesInto) || fragment->gems > 0;
  AddProp(fragment->composesInto, 1, rental ? kComposedRent : 0, rental ? 0 : kNewCueDurability);
  return Refusal::None;
}

int Books::OfferStock(const Offer& offer) const {
  const Claims& claims = account_.claims;
  const bool boughtToday = claims.offerDay == now_ / kSecondsPerDay && claims.offersBought.contains(offer.id);
  return std::max(0, offer.dailyStock - (boughtToday ? claims.offersBought.at(offer.id) : 0));
}

Refusal Books::BuyOffer(int offerId, int count) {
  const auto offer = std::ranges::find(catalogue_.offers, offerId, &Offer::id);
  if (offer == catalogue_.offers.end() || count < 1 || count > OfferStock(*offer)) return Refusal::NotOffered;
  const bool paid = offer->gems > 0 ? TryPay(0, kGems, offer->gems * count) : TryPay(offer->coins * count);
  if (!paid) return Refusal::CannotAfford;
  Claims& claims = account_.claims;
  if (std::exchange(claims.offerDay, now_ / kSecondsPerDay) != now_ / kSecondsPerDay) claims.offersBought.clear();
  claims.offersBought[offerId] += count;
  AddProp(offer->prop, count);
  return Refusal::None;
}

Refusal Books::LevelUp(std::int32_t cue) {
  const Prop* const prop = catalogue_.FindProp(cue);
  const int level = account_.Item(cue).level + 1;
  if (!prop || !IsCue(cue) || !account_.bag.contains(cue) || level > kTopCueLevel) return Refusal::NotOffered;
  const bool free = cue == kStarterCue && level == 1;
  const std::int64_t materials = prop->risesInto == 0 ? AtLevel(prop->materials, level) : 0;
  if (!free && !TryPay(AtLevel(prop->levelCoins, level), prop->material, materials)) return Refusal::CannotAfford;
  account_.bag[cue].level = level;
  return Refusal::None;
}

Refusal Books::Rise(std::int32_t cue) {
  const Prop* const prop = catalogue_.FindProp(cue);
  const BagItem old = account_.Item(cue);
  if (!prop || prop->risesInto == 0 || old.level < kTopCueLevel) return Refusal::NotOffered;
  if (!TryPay((std::int64_t{prop->levelCoins} * 7 + 1) / 2, prop->material, prop->materials))
    return Refusal::CannotAfford;
  account_.bag.try_emplace(prop->risesInto,
                           BagItem{{.rentEnd = old.rentEnd, .durability = old.durability, .risen = true}});
  AddProp(prop->risesInto, 1);
  account_.bag[cue].level = 0;
  AddProp(cue, -1, 0, -old.durability);
  return Refusal::None;
}

bool Books::IsUsable(std::int32_t propId) const {
  const Prop* const prop = catalogue_.FindProp(propId);
  const BagItem item = account_.Item(propId);
  if (!prop || item.count <= 0) return false;
  if (!IsCue(propId) && !IsTable(propId)) return true;
  return prop->gems > 0 ? now_ < item.rentEnd : item.durability > 0;
}

void Books::WearCue(std::int32_t cue, std::int32_t uses) {
  if (IsCue(cue) && uses > 0) AddProp(cue, 0, 0, -uses);
}

MPMSG::MsgRLA Books::Settle(const Settlement& settlement) {
  const int levelBefore = account_.Level();
  AddCoins(settlement.coinChange);
  account_.experience += settlement.experienceChange;
  Count(account_.games, settlement);
  std::erase_if(account_.coinsWonByWeek, [&](const auto& entry) { return entry.first < WeekOf(now_) - 1; });
  if (settlement.coinChange > 0) account_.coinsWonByWeek[WeekOf(now_)] += settlement.coinChange;
  return account_.Level() > levelBefore ? RewardLevelsAbove(levelBefore) : MPMSG::MsgRLA{};
}

MPMSG::MsgRLA Books::RewardLevelsAbove(int level) {
  const Prices& prices = catalogue_.prices;
  MPMSG::MsgRLA reward{.props = {{.propId = kGems}}};
  while (++level <= account_.Level()) {
    reward.coins += prices.levelCoins * level;
    reward.props[0].count += prices.levelGems;
  }
  AddCoins(reward.coins);
  AddProp(kGems, reward.props[0].count);
  return reward;
}

}  // namespace standin
