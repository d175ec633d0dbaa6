// The store's decisions, apart from its nodes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "shop/store/StoreFace.h"

struct PropTypeInfoEX;

namespace store {

inline constexpr int kLastFace = kStoreItems;

// Whether the player's level opens the tab.
bool IsTabOpen(int tab, int level);
// Offline, only the player's own cues and tables can be shown.
bool IsTabUsable(int tab, bool online);

// The tab that the window opens on.
GAMESTOREFACE ChooseFirstFace(const std::vector<GAMESTOREFACE>& tabs, GAMESTOREFACE face, int level, bool online,
                              bool guided);

// The x of the centre of the tab button `index` of `count`, around the window's middle.
float TabButtonX(int index, int count, float middle);

// The tabs whose unlock animation has played, as the settings keep them: "2,6,".
std::vector<int> ReadUnlockRecord(const std::string& text);
std::string WriteUnlockRecord(const std::vector<int>& record);
// Adds the tabs that need no animation: those that are not shown, and those that are open from the first level.
std::vector<int> CompleteUnlockRecord(std::vector<int> record, const std::vector<GAMESTOREFACE>& tabs);
// The first shown tab that has opened since its animation last played.
std::optional<int> NextUnlockToPlay(const std::vector<GAMESTOREFACE>& tabs, const std::vector<int>& record, int level);

// The height that a cue's picture adds to its row, for a picture `pictureSize` scaled to `width` points wide;
// 0 for a picture that could not be measured.
int CuePictureHeight(engine::Size pictureSize, float width);
// Of a row whose picture could not be loaded.
inline constexpr int kLeastCueHeight = 50;

// Where a list `listHeight` high, whose lowest offset is `lowest`, shows a row at its top when `fromRowToEnd` is the
// height of that row and those below it.
engine::Vec2 OffsetBringingRowToTop(float listHeight, float lowest, float fromRowToEnd);
// The offset to restore after a reload: the top for content lower than the list or after rows that all fitted, else
// `kept`, but not below `lowest`.
engine::Vec2 OffsetAfterReload(engine::Vec2 kept, float lowest, float contentHeight, float listHeight);

// The catalogue as the store's orderings see it; null for an id without a record.
using Catalogue = std::function<const PropTypeInfoEX*(int id)>;
// The three orderings: strict less-than tests of two ids by their records, false when either has none.
bool campare_cue(int a, int b, const Catalogue& catalogue);    // By store order.
bool campare_mycue(int a, int b, const Catalogue& catalogue);  // By cue-book order.
bool compare_desk(int a, int b, const Catalogue& catalogue);   // By the day's price, then by id.

// The coin or gem cues by store order, those that the player's level has reached first.
std::vector<int> OrderShopCues(std::vector<int> cues, int level, const Catalogue& catalogue);
// The player's cues by cue-book order.
std::vector<int> OrderOwnCues(std::vector<int> cues, const Catalogue& catalogue);
// Tables by their day's price, then by id.
std::vector<int> OrderTables(std::vector<int> tables, const Catalogue& catalogue);

// A coin purchase that must leave the room's minimum.
bool CanPayCoins(std::int64_t coins, std::int64_t price, std::int64_t minimum);
// The price of a day of a rental of `days` that costs `price`, rounded up.
int PricePerDay(int price, int days);

}  // namespace store
