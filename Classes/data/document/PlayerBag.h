#pragma once

#include <map>
#include <set>
#include <vector>

#include "data/document/UserRecords.h"

// What the player owns, and the cue collection. A part of UserDocData. The Loc... operations mirror what the server has
// done to its own books; they send and save nothing, and post only the balance's change (BagChanged).
class PlayerBag {
 public:
  // Null when there is none. That of a built-in prop is made on demand.
  const MPMSG::UserItemInfo* GetUserPropInfo(int id);
  bool GetUserHaveProp(int id) const { return GetUserPropCount(id) > 0; }
  // Of prop::kGems, the player's gems.
  int GetUserPropCount(int id) const;
  // The level plus one; 0 for a worn cue.
  std::uint8_t GetUserCueStar(int cue);
  CueStatus GetUserCueStatus(int cue);
  // In the order of their ids; then the free and the starter cue.
  std::vector<int> GetUserCueList() const;
  // The fragments.
  std::vector<int> GetUserFlagList() const;
  // Everything owned, by id.
  const std::map<int, MPMSG::UserItemInfo>& GetUserProps() const { return bag_; }
  // Of each cue of the cue book, whether the player has ever had it.
  std::map<int, bool> GetUserCueAtlas();

  // `seconds` extends the rent.
  void LocAddUserProp(int id, std::int64_t count, std::int64_t seconds = 0, int durability = 0);
  void LocEvolutionCueProp(int cue, int target);
  void LocAddPropLv(int id, std::int8_t level);

 protected:
  ~PlayerBag() = default;
  // After every change that the Loc... operations made.
  virtual void BagChanged() {}
  void SetBag(const std::vector<MPMSG::UserItemInfo>& items);
  const MPMSG::UserItemInfo* FindOwned(int id);
  std::vector<int> OwnedOfKind(PropItemType kind) const;

  std::map<int, MPMSG::UserItemInfo> bag_;
  std::set<int> collection_;
};
