#pragma once

#include <array>

#include "physics/TableSizes.h"
#include "rules/robot/RobotGeometry.h"

class CPoolBase;

namespace HERO_ZONE {

// Where a bank shot meets a cushion.
struct CushionPoint {
  HEROVECTOR3 point;
  bool usable = false;
};

// The cushions and pockets of a table, as the shot search sees them.
class TableOutline {
 public:
  TableOutline(const CPoolBase& table, float ballRadius);

  // 1 + the first cushion that a ball running from `from` to `to` touches; 0 for none.
  int IsHitBound(const HEROVECTOR3& from, const HEROVECTOR3& to) const;
  // Three points on the pocket's rim, the one facing the table first.
  const std::array<HEROVECTOR3, 3>& GetHoleHotPoint(int pocket) const;
  // The points for a bank from `from` to `to`: 0 and 1 on the long rails, 2 and 3 on the short ones.
  std::array<CushionPoint, 4> GetReflectionPos(const HEROVECTOR3& from, const HEROVECTOR3& to) const;
  std::array<float, kPocketCount> GetHoleDistance(const HEROVECTOR3& point) const;
  // False for a number that names no pocket.
  bool IsMiddleHole(int pocket) const;
  const HEROVECTOR3& PocketCentre(int pocket) const;

 private:
  struct Face {
    HEROVECTOR3 start;
    HEROVECTOR3 end;
  };
  struct Pocket {
    HEROVECTOR3 centre;
    std::array<HEROVECTOR3, 3> hotPoints;
  };

  std::array<Face, kCushionCount> faces_;
  std::array<Pocket, kPocketCount> pockets_;
  float ballRadius_;
};

}  // namespace HERO_ZONE
