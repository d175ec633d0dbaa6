/*
 * Makes the store's decisions on tabs, offsets, orderings and prices as plain calculations that
 * keep no state, so callers pass in levels and lists and apply the results. Tab decisions rest on
 * the unlock levels in GameConfig; the unlock record can be read from text, completed, searched
 * for the next tab and written back. The list orderings go through SortKnownFirst, because a
 * Catalogue may return null for an id.
 */
#include "shop/store/StoreRules.h"

#include <algorithm>
#include <cmath>

#include "data/catalogue/Props.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/TextTool.h"

namespace store {
namespace {

constexpr float kTabPitch = 135;
constexpr int kCrowdedTabs = 6;
constexpr float kCrowdedShift = 30;

int UnlockLevel(int tab) { return GameConfig::GetStoreTabUnlockLevel(tab - 1); }

bool Contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

// An ordering that a missing record makes partial would leave a sort undefined, so such ids go last, unsorted.
std::vector<int> SortKnownFirst(std::vector<int> ids, const Catalogue& catalogue,
                                bool (*less)(int, int, const Catalogue&)) {
  const auto unknown = std::ranges::stable_partition(ids, [&](int id) { return catalogue(id) != nullptr; });
  std::sort(ids.begin(), unknown.begin(), [&](int a, int b) { return less(a, b, catalogue); });
  return ids;
}

}  // namespace

bool IsTabOpen(int tab, int level) { return level >= UnlockLevel(tab); }

bool IsTabUsable(int tab, bool online) { return online || tab == kStoreMyCues || tab == kStoreTables; }

// The guide overrides the requested face, and a named face is returned without an open or online
// check. When no tab qualifies, kStoreFirstOpen itself comes back, so callers have to handle it.
GAMESTOREFACE ChooseFirstFace(const std::vector<GAMESTOREFACE>& tabs, GAMESTOREFACE face, int level, bool online,
                              bool guided) {
  if (guided) return kStoreMyCues;
  if (face != kStoreFirstOpen) return face;
  const auto usable =
      std::ranges::find_if(tabs, [&](GAMESTOREFACE tab) { return IsTabOpen(tab, level) && IsTabUsable(tab, online); });
  return usable == tabs.end() ? kStoreFirstOpen : *usable;
}

// Centres the whole group: three tabs around 480 stand at 345, 480 and 615. With six, the first
// moves from 142.5 to 172.5.
float TabButtonX(int index, int count, float middle) {
  const float x = middle + static_cast<float>(index) * kTabPitch - static_cast<float>(count - 1) * kTabPitch / 2;
  return count >= kCrowdedTabs ? x + kCrowdedShift : x;
}

std::vector<int> ReadUnlockRecord(const std::string& text) { return TextTool::explodeInt(",", text); }

std::string WriteUnlockRecord(const std::vector<int>& record) {
  std::string text;
  for (const int tab : record) text += std::to_string(tab) + ",";
  return text;
}

std::vector<int> CompleteUnlockRecord(std::vector<int> record, const std::vector<GAMESTOREFACE>& tabs) {
  for (int tab = kStoreOffers; tab <= kLastFace; ++tab) {
    const bool shown = std::ranges::find(tabs, tab) != tabs.end();
    // A hidden tab is recorded whatever its unlock level, so NextUnlockToPlay passes over it if it
    // is shown later with the same record.
    if (!Contains(record, tab) && (!shown || UnlockLevel(tab) == 1)) record.push_back(tab);
  }
  return record;
}

// Gives one tab at a time, in the order of `tabs`; the same one comes back until `record` holds
// it.
std::optional<int> NextUnlockToPlay(const std::vector<GAMESTOREFACE>& tabs, const std::vector<int>& record, int level) {
  for (const GAMESTOREFACE tab : tabs) {
    if (IsTabOpen(tab, level) && !Contains(record, tab)) return tab;
  }
  return std::nullopt;
}

// At a width of 600, a 300 by 25 picture would be 50 high and gets 70, while a 640 by 80 one gets
// 75.
int CuePictureHeight(engine::Size pictureSize, float width) {
  if (pictureSize.width <= 0 || pictureSize.height <= 0) return 0;
  const float height = width / pictureSize.width * pictureSize.height;
  if (height <= 40) return kLeastCueHeight;
  if (height < 60) return 70;
  return static_cast<int>(height);
}

engine::Vec2 OffsetBringingRowToTop(float listHeight, float lowest, float fromRowToEnd) {
  // The lowest offset is the list's height less the rows': at 0 or above, every row fits.
  if (lowest >= 0) return {0, lowest};
  // With a list of 475 and rows of 1000, `lowest` is -525. A row with 600 to the end gives -125;
  // one with 300 to the end gives 0, as the rows below cannot fill the list.
  if (listHeight > fromRowToEnd) return {0, 0};
  return {0, listHeight - fromRowToEnd};
}

engine::Vec2 OffsetAfterReload(engine::Vec2 kept, float lowest, float contentHeight, float listHeight) {
  // An offset above 0 is that of rows that all fitted, shown from the top; so are the rows that replace them.
  if (contentHeight < listHeight || kept.y > 0) return {0, lowest};
  if (kept.y < lowest) kept.y = lowest;
  return kept;
}

bool campare_cue(int a, int b, const Catalogue& catalogue) {
  const PropTypeInfoEX* first = catalogue(a);
  const PropTypeInfoEX* second = catalogue(b);
  return first && second && first->storeOrder < second->storeOrder;
}

bool campare_mycue(int a, int b, const Catalogue& catalogue) {
  const PropTypeInfoEX* first = catalogue(a);
  const PropTypeInfoEX* second = catalogue(b);
  return first && second && first->bookOrder < second->bookOrder;
}

bool compare_desk(int a, int b, const Catalogue& catalogue) {
  const PropTypeInfoEX* first = catalogue(a);
  const PropTypeInfoEX* second = catalogue(b);
  if (!first || !second) return false;
  // The id breaks ties, so tables of equal price keep a fixed order although std::sort is not
  // stable.
  return first->gemPrice != second->gemPrice ? first->gemPrice < second->gemPrice : a < b;
}

std::vector<int> OrderShopCues(std::vector<int> cues, int level, const Catalogue& catalogue) {
  cues = SortKnownFirst(std::move(cues), catalogue, campare_cue);
  // Being stable, the partition keeps the store order within both groups. Ids without a record
  // count as reached, so they end up between the last reached cue and the first locked one.
  std::ranges::stable_partition(cues, [&](int cue) {
    const PropTypeInfoEX* record = catalogue(cue);
    return !record || level >= record->unlockLevel;
  });
  return cues;
}

std::vector<int> OrderOwnCues(std::vector<int> cues, const Catalogue& catalogue) {
  return SortKnownFirst(std::move(cues), catalogue, campare_mycue);
}

std::vector<int> OrderTables(std::vector<int> tables, const Catalogue& catalogue) {
  return SortKnownFirst(std::move(tables), catalogue, compare_desk);
}

bool CanPayCoins(std::int64_t coins, std::int64_t price, std::int64_t minimum) { return coins - price >= minimum; }

int PricePerDay(int price, int days) {
  if (days <= 0) return price;
  // A price of 100 over 30 days gives 3 and a remainder, so 4; a price of 90 gives exactly 3.
  return price / days + (price % days != 0 ? 1 : 0);
}

}  // namespace store
