#pragma once

enum class RechargeType { Coins, Gems };

// Opens the shop's window of real-money packs.
class RechargePort {
 public:
  // `tip` adds the toast that says there is not enough of that currency.
  virtual void ShowRechargeLayer(RechargeType type, bool tip) = 0;

 protected:
  ~RechargePort() = default;
};
