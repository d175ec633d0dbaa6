/*
 * Holds the player's props by id and answers what is owned, usable or worn, with prices and kinds
 * taken from the catalogue. SetBag loads the whole bag, and the Loc... operations then change
 * single records. Records of built-in props are made when first asked for, so some lookups write
 * to the bag.
 */
#include "data/document/PlayerBag.h"

#include "data/SystemData.h"
#include "data/catalogue/Amounts.h"
#include "framework/config/GameConfig.h"

using MPMSG::UserItemInfo;

namespace {

constexpr int kStarterDurability = 500;

std::int64_t Now() { return GameConfig::getInstance()->GetServerTime(); }

std::int32_t Changed(std::int32_t amount, std::int64_t delta) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(SaturatingSum(amount, delta), 0, INT32_MAX));
}

}  // namespace

void PlayerBag::SetBag(const std::vector<UserItemInfo>& items) {
  bag_.clear();
  for (const UserItemInfo& item : items) bag_.emplace(item.propId, item);
}

const UserItemInfo* PlayerBag::GetUserPropInfo(int id) {
  // Has to come before the general case: emplace leaves an existing record alone, so the starter
  // cue keeps the count and durability given here.
  if (id == prop::kStarterCue)
    bag_.emplace(id, UserItemInfo{.propId = id, .count = 1, .durability = kStarterDurability});
  if (prop::IsBuiltIn(id)) bag_.emplace(id, UserItemInfo{.propId = id});
  const auto found = bag_.find(id);
  return found != bag_.end() ? &found->second : nullptr;
}

const UserItemInfo* PlayerBag::FindOwned(int id) {
  const UserItemInfo* item = GetUserPropInfo(id);
  return item && item->count > 0 ? item : nullptr;
}

int PlayerBag::GetUserPropCount(int id) const {
  if (prop::IsBuiltIn(id)) return 1;
  const auto found = bag_.find(id);
  return found != bag_.end() ? found->second.count : 0;
}

std::uint8_t PlayerBag::GetUserCueStar(int cue) {
  const UserItemInfo* item = FindOwned(cue);
  if (cue == prop::kFreeCue || !item) return 1;
  // Either some durability or a running rent keeps a cue from being worn here, whatever its price.
  if (item->durability == 0 && item->rentEnd < Now()) return 0;
  return static_cast<std::uint8_t>(item->level + 1u);
}

CueStatus PlayerBag::GetUserCueStatus(int cue) {
  if (cue == prop::kFreeCue) return CueStatus::Usable;
  const UserItemInfo* item = FindOwned(cue);
  const PropTypeInfoEX* type = GameData().GetPropInfo(cue);
  if (!item || !type || (type->gemPrice == 0 && type->coinPrice == 0)) return CueStatus::Unusable;
  // The currency decides what is looked at: a cue with a gem price lives by its rent, and its
  // durability is not read.
  const bool usable = type->gemPrice != 0 ? Now() < item->rentEnd : item->durability != 0;
  return usable ? CueStatus::Usable : CueStatus::Worn;
}

std::vector<int> PlayerBag::OwnedOfKind(PropItemType kind) const {
  std::vector<int> ids;
  for (const auto& [id, item] : bag_) {
    if (item.count > 0 && GameData().GetPropInfo(id) && GameData().GetPropType(id) == kind) ids.push_back(id);
  }
  return ids;
}

std::vector<int> PlayerBag::GetUserCueList() const {
  std::vector<int> cues = OwnedOfKind(PropItemType::Cue);
  for (const int cue : {prop::kFreeCue, prop::kStarterCue}) {
    if (std::ranges::count(cues, cue) == 0) cues.push_back(cue);
  }
  return cues;
}

std::vector<int> PlayerBag::GetUserFlagList() const { return OwnedOfKind(PropItemType::Fragment); }

std::map<int, bool> PlayerBag::GetUserCueAtlas() {
  for (const auto& [id, item] : bag_) {
    if (prop::IsCue(id)) collection_.insert(id);
  }
  std::map<int, bool> atlas;
  for (const int cue : GameData().GetStoreLists().topGradeCues) {
    const int risen = GameData().GetPropInfo(cue)->riseTarget;
    // Having had the risen cue counts for its source too, which may have left the bag when it
    // rose.
    atlas[cue] = collection_.contains(cue) || (risen != 0 && collection_.contains(risen));
  }
  return atlas;
}

void PlayerBag::LocAddUserProp(int id, std::int64_t count, std::int64_t seconds, int durability) {
  const bool held = bag_.contains(id);
  if (!held && count <= 0 && seconds <= 0 && durability <= 0) return;
  UserItemInfo& item = bag_[id];
  item.propId = id;
  // A table already held keeps its count, so getting it again just lengthens the rent.
  if (!held || !prop::IsTable(id)) item.count = Changed(item.count, count);
  item.durability = Changed(item.durability, durability);
  // An ended rent starts from now: at time 5000, adding 100 to an end of 1000 gives 5100, and to
  // an end of 9000 gives 9100.
  if (seconds > 0) item.rentEnd = SaturatingSum(std::max(item.rentEnd, Now()), seconds);
  if (held && item.count <= 0) bag_.erase(id);
  BagChanged();
}

void PlayerBag::LocEvolutionCueProp(int cue, int target) {
  if (!GetUserPropInfo(cue)) return;
  UserItemInfo& source = bag_[cue];
  source.count = Changed(source.count, -1);
  if (FindOwned(target)) {
    LocAddUserProp(target, 1);
  } else {
    bag_[target] = {
        .propId = target, .count = 1, .rentEnd = source.rentEnd, .durability = source.durability, .risen = true};
  }
  // Waits until a new target has taken the durability. Copies that are left have none and begin at
  // level 0.
  source.durability = 0;
  source.level = 0;
  if (source.count <= 0) bag_.erase(cue);
  BagChanged();
}

void PlayerBag::LocAddPropLv(int id, std::int8_t level) {
  // Replaces the level rather than adding to it.
  if (GetUserPropInfo(id)) bag_[id].level = level;
}
