#pragma once

#include <cstdint>
#include <string>

// What the game data tells the champion mode's scripts.
class ChampionScriptPort {
 public:
  virtual void StorageInitWithPath(const std::string& path) = 0;
  // The server's copy of the player's progress.
  virtual void CompareArchive(const std::string& archive) = 0;
  virtual void GetBanknoteListSuccess() = 0;
  // A pack of chips has been paid, and the player is told.
  virtual void BuySuccess() = 0;
  // Adds the chips of a paid order to the progress, once whatever the number of calls. True once they are saved.
  virtual bool CreditPurchase(const std::string& orderId, std::uint64_t chips) = 0;

 protected:
  ~ChampionScriptPort() = default;
};
