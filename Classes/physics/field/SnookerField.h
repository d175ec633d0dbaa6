#pragma once

#include "physics/field/Playfield.h"

namespace KQBASE {

/// A snooker table before it is sized: it has measures, but neither cushions nor pockets.
Playfield UnsizedSnookerField();

Playfield MakeSnookerField(const TableSize& view);

/// The markings of a snooker table. The baulk end is at -x.
struct SnookerMarks {
  /// Colour `kFirstColour + k` belongs on spot k.
  static constexpr int kSpotCount = kSnookerBallCount - kFirstColour;
  static constexpr int kBlueSpot = 3;

  explicit SnookerMarks(const BedSize& size);

  /// Moves `position` to `spot`, or to the blue's for any other number, and returns the spot used.
  int SetBallPutPos(Vector3& position, int spot) const;
  bool IsInD(const Vector2& point) const;

  CDNumber ballRadius;
  CDNumber baulkX;
  CDNumber dRadius;
  CDNumber pinkX;
  CDNumber blackX;
  CDNumber endX;  ///< of a ball that all but touches a short cushion
};

}  // namespace KQBASE
