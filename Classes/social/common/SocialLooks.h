// What the social windows share: the game-type tabs, the room names by city, and the social friend's test.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "data/catalogue/RoomDirectory.h"
#include "framework/ui/UiKit.h"

namespace social {

inline constexpr char kSheet[] = "NormalTex.bundle/Social/Social.plist";

// The name key of a room, by its city, as the lobby's cards name it. A city outside 0 to 4 takes the first.
std::string_view CityNameKey(const ServerInfoEx& room);

// Whether the user came from the player's social network: such a friend stays followed.
bool IsSocialFriend(std::uint64_t user);

// Two tabs in a row, "8 pool" and "snooker", overlapping by 10. The touched one becomes selected and disabled, the
// other enabled; `onSelect` is given 0 for 8-ball and 1 for snooker.
class GameTypeTabs {
 public:
  static constexpr engine::Size kTabSize{126, 70};

  // Added to `parent` with the first tab's middle at `at`. "8 pool" starts selected.
  void Build(engine::Node& parent, engine::Vec2 at, std::function<void(int)> onSelect);
  void Select(int type);
  int Selected() const { return selected_; }

 private:
  std::array<engine::MenuItem*, 2> tabs_{};
  std::function<void(int)> onSelect_;
  int selected_ = 0;
};

}  // namespace social
