#pragma once

#include <string>

// What the game data tells the champion mode's scripts.
class ChampionScriptPort {
 public:
  virtual void StorageInitWithPath(const std::string& path) = 0;
  // The server's copy of the player's progress.
  virtual void CompareArchive(const std::string& archive) = 0;
  virtual void GetBanknoteListSuccess() = 0;
  // A pack of chips has been paid.
  virtual void BuySuccess() = 0;

 protected:
  ~ChampionScriptPort() = default;
};
