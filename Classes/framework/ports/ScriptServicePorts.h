// What the Lua bridge asks of the layers above it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The game's data and the player's document.
class ScriptDataPort {
 public:
  struct Player {
    std::uint64_t userId = 0;
    std::uint64_t temporaryPassword = 0;
    std::string gbkName{};
    bool online = false;
    std::int8_t sex = 0;
    std::int8_t headKind = 0;
    std::int8_t headId = 0;
  };
  // A pack of chips that is sold for real money.
  struct Pack {
    std::string id, price, currency, icon, nameKey;
    std::uint64_t amount = 0;
    int bonusPercent = 0;
    int packCount = 0;
  };

  virtual Player GetPlayer() = 0;
  virtual void WebGetPayInfo() = 0;
  virtual std::vector<Pack> GetChipPacks() = 0;
  // False when no pack has that id, or no order was started.
  virtual bool PayGameCurrency(const std::string& packId) = 0;
  virtual void SetAllCardId(const std::string& cards) = 0;
  virtual void SetUserCardId(const std::string& cards) = 0;
  virtual std::string GetMapListInCard(const std::string& card) = 0;
  virtual std::string GetMapInfo(const std::string& card) = 0;
  virtual void SystemReturnLobby() = 0;

 protected:
  ~ScriptDataPort() = default;
};

// The champion desk and the help windows.
class ScriptScreensPort {
 public:
  virtual void PlayGame(const std::string& description) = 0;
  virtual void ContinueGame(const std::string& description) = 0;
  // Lets the pictures of the description's table decode while the screen that leads to it shows.
  virtual void PrefetchGame(const std::string& description) = 0;
  virtual void SharePuzzleResult(bool won, const std::string& title, const std::string& text,
                                 const std::string& link) = 0;
  virtual void showHelpLayer(const std::string& title, const std::string& body, const std::string& name) = 0;
  virtual void showChampionHelpLayer(const std::string& key) = 0;
  virtual void ShowCapHelp() = 0;

 protected:
  ~ScriptScreensPort() = default;
};
