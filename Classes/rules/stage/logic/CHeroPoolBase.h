#pragma once

#include "rules/common/TableAccess.h"
#include "rules/stage/logic/HeroTypes.h"

namespace HERO_ZONE {

// What a table scene may change on a stage's table: the cue, and the place of a cue ball in hand.
class CPoolBaseMutable {
 public:
  explicit CPoolBaseMutable(CPoolBase& table) : table_(table) {}

  void SetAimerPos(float x, float y) const { table_.SetAimerPos(x, y); }
  void InitCueHit() const { table_.InitCueHit(); }
  void InitHitPercent() const { table_.InitHitPercent(); }
  bool NextHitPercent() const { return table_.NextHitPercent(); }
  void SetHitPercent(float power) const { table_.SetHitPercent(power); }
  bool SetHitPoint(float a, float b) const { return table_.SetHitPoint(a, b); }
  bool SetUpperAngle(float elevation) const { return table_.SetUpperAngle(elevation); }
  // False, changing nothing, unless the cue ball is in hand.
  bool SetCueBallPosWhenInHand(float x, float y) const;

 private:
  CPoolBase& table_;
};

// Owns the table of a stage logic and knows its size.
class CHeroPoolBase {
 public:
  // Null while none is attached.
  CPoolBase* Table() const { return table_.get(); }
  // Needs a table.
  CPoolBaseMutable MutableTable() const { return CPoolBaseMutable(*table_); }

  // In stage units.
  const TableSize& StageSize() const { return stageSize_; }
  // View units in a stage unit.
  static constexpr float Scale() { return kViewUnitsPerStageUnit; }

 protected:
  void SetPoolType(int type);

  PoolTablePtr table_;

 private:
  TableSize stageSize_;
};

// The XOR of the 32-bit words of the table's ball package.
std::uint32_t HeroGetCheckNum(const CPoolBase* table);

// Pocketed or on the floor.
inline bool IsCueBallLost(const CPoolInfo& shot) { return shot.cuePocketed || shot.cueOnFloor; }
inline int ObjectBallsOnFloor(const CPoolInfo& shot) {
  return shot.solidsOnFloor + shot.stripesOnFloor + shot.blackOnFloor;
}
inline int ObjectBallsPocketed(const CPoolInfo& shot) {
  return shot.solidsPocketed + shot.stripesPocketed + shot.blackPocketed;
}

}  // namespace HERO_ZONE
