#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class GameMoneyType : std::uint8_t { Gems = 11, Coins = 12, Chips = 13 };

// A pack that is sold for real money.
struct PayItemInfo {
  std::string billingPoint{};  // The store's product code.
  std::string price{};
  std::string currency{};
  GameMoneyType payType = GameMoneyType::Coins;
  std::uint64_t amount = 0;
  std::uint8_t bonusPercent = 0;
  std::string icon{};
  std::string nameKey{};
  std::uint16_t packCount = 0;  // Names the pack in an order.

  double PriceAsNumber() const;
};

// The packs on offer, each list by rising amount. A part of SystemData.
class PackLists {
 public:
  const std::vector<PayItemInfo>& GetPayList(GameMoneyType type) const;

  // From a platform that sells the packs itself: its prices in JSON, and the property list that describes the packs.
  void AnalyticalPayList(const std::string& prices, const std::string& tablePath);
  // From the web server. A reply that is not a price list changes nothing.
  void AnalyticalWebPayList(const std::string& reply);

 private:
  void AnalysisPayLocInfo(int payType, PayItemInfo pack);
  void ClearPacks();
  void SortPacks();

  // Gems, coins, chips.
  std::vector<PayItemInfo> lists_[3];
};
