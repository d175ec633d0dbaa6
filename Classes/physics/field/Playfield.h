#pragma once

#include <variant>

#include "physics/field/CPoolBoundary.h"
#include "physics/field/CPoolBoundaryEx.h"

namespace KQBASE {

/// The whole shape of a table: a bed with six cushions of either kind. It does not change while balls run.
struct Playfield : Bed {
  /// Clockwise: 0 along y > 0 and x > 0, then 1 across x > 0, and so on.
  std::array<std::variant<CPoolBoundary, CPoolBoundaryEx>, kCushionCount> cushions;

  CushionHit detect_boundary(const CPoolBallBase& ball, int cushion, CDNumber dt) const;
  /// Returns the contact speed.
  CDNumber hit_boundary(CPoolBallBase& ball, int cushion, int part) const;

  /// Whether a ball could lie at `point` if there were no other balls.
  bool HasRoomAt(const Vector2& point) const;

  BoundaryInfo Outline(int cushion) const;
  BoundaryInfoEx DrawingForm(int cushion) const;
};

}  // namespace KQBASE
