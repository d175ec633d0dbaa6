#pragma once

#include "standin/catalogue/Catalogue.h"
#include "standin/table/TableHost.h"

namespace standin {

// Why the store says no; the code of the ERR. The last four are told apart by the client's bag window.
enum class Refusal : std::uint16_t {
  None = 0,
  Failed = 1,
  NoSuchUser = 2,
  NotOffered = 3,
  CannotAfford = 4,
  BagFull = 5
};

enum class Currency { Coins, Gems };

// The accounting of one account at one moment. The client mirrors each of these sums when it hears that the action was
// done, so the two must agree to the coin. A refused action changes nothing. The caller saves the account.
class Books {
 public:
  Books(Account& account, const Catalogue& catalogue, std::int64_t now)
      : account_(account), catalogue_(catalogue), now_(now) {}

  // Also repairs, by the cue's repair item. For a rental `count` is the period's price multiplier.
  Refusal Buy(std::int32_t propId, std::int32_t count, Currency currency);
  Refusal Sell(std::int32_t propId, std::int32_t count);
  Refusal Compose(std::int32_t fragmentId);
  Refusal BuyOffer(int offerId, int count);
  Refusal LevelUp(std::int32_t cue);
  Refusal Rise(std::int32_t cue);

  int OfferStock(const Offer& offer) const;
  // Owned, and neither worn out nor past its rent.
  bool IsUsable(std::int32_t propId) const;
  void WearCue(std::int32_t cue, std::int32_t uses);

  // Takes both or, when either is short, neither.
  bool TryPay(std::int64_t coins, std::int32_t propId = 0, std::int64_t count = 0);
  // Never leaves less than nothing.
  void AddCoins(std::int64_t change);
  void AddProp(std::int32_t propId, std::int32_t count, std::int64_t seconds = 0, std::int32_t durability = 0);
  void Grant(const Prize& prize);

  // Books coins, experience, counters and the week's score, and the reward of any level reached, which it returns.
  MPMSG::MsgRLA Settle(const Settlement& settlement);

 private:
  bool TryPayIn(Currency currency, std::int64_t amount);
  Refusal BuyEquipment(const Prop& prop, std::int32_t multiplier, Currency currency);
  MPMSG::MsgRLA RewardLevelsAbove(int level);
  std::int64_t SaleValue(const Prop& prop, std::int32_t count) const;

  Account& account_;
  const Catalogue& catalogue_;
  std::int64_t now_;
};

}  // namespace standin
