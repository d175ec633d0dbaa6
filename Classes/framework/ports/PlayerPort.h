#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Posted by the player's document, with no value, whenever the player's coins or gems have changed, whatever changed
// them: a purchase, a sale, a prize, a game's result or the server's figures.
inline constexpr std::string_view kBalanceChanged = "Notification_BalanceChanged";

// What the money bar and the battery read of the player's document and the prop catalogue.
class PlayerPort {
 public:
  struct OwnedProp {
    std::int64_t durability = 0;
    std::int64_t rentalEnd = 0;  // Seconds of the server's clock.
  };
  struct CatalogueProp {
    std::int64_t gemPrice = 0;
  };
  enum class CueStatus { NotOwned, Usable, Broken };

  virtual std::optional<OwnedProp> GetUserPropInfo(int propId) = 0;
  virtual std::optional<CatalogueProp> GetPropInfo(int propId) = 0;
  virtual CueStatus GetUserCueStatus(int propId) = 0;
  virtual std::int64_t GetUserPropCount(int propId) = 0;
  virtual std::int64_t GetCoins() = 0;
  virtual bool getbOnLineStatus() = 0;
  // True while the player has the lobby tutorial still to do.
  virtual bool getLobbyTeach() = 0;

 protected:
  ~PlayerPort() = default;
};
