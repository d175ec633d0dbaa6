#pragma once

#include <array>

#include "physics/TableRecords.h"
#include "physics/field/Ball.h"

namespace KQBASE {

inline constexpr CDNumber kGravity(9.8F);
inline constexpr CDNumber kDefaultStep(kTableStepSeconds);

struct CPoolHole {
  Vector2 centre;
  CDNumber radiusSquared;

  void SetHole(CDNumber x, CDNumber y, CDNumber radius) { *this = {{x, y}, radius * radius}; }
};

/// How a kind of table plays, whatever its size.
struct TableTuning {
  CDNumber slideFriction;
  CDNumber rollFriction;
  CDNumber cueSpeed;             ///< of the cue at full power
  CDNumber cueSpinGain = kOne;   ///< multiplies the spin of every strike
  bool launchesFlat = false;     ///< no strike lifts the cue ball
  bool holdsFixedBalls = false;  ///< fixed balls move only with their tracks, whose speed counts in a contact
  bool searchesAtRest = false;   ///< after a contact, further ones are sought even for a ball that would not move
};

/// A table's measures in table units.
struct BedSize {
  CDNumber length;
  CDNumber width;
  CDNumber scale = kOne;  ///< view units in one table unit
  CDNumber cushionTop;
  CDNumber floorLevel;
  CDNumber radius;  ///< of a ball

  /// Width, scale and radius of a table of this `length` that looks as large as `view`.
  static BedSize ScaledTo(CDNumber length, const TableSize& view);

  /// A ball's radius with the slight gap that a ball which is put down keeps from everything else.
  CDNumber ClearRadius() const { return 1.0078125F * radius; }

  float ToView(CDNumber value) const { return GetFloat(value * scale); }
  VectorF2 ToView(const Vector2& point) const { return {ToView(point.x), ToView(point.y)}; }
  Vector2 FromView(const VectorF2& point) const { return {point.x / scale, point.y / scale}; }
};

/// The cloth and the pockets: everything about a table's shape except its cushions.
struct Bed : BedSize {
  /// Decelerations on the cloth.
  struct Drag {
    CDNumber slide;
    CDNumber roll;
    CDNumber slideSpin;
    CDNumber sideSpin;
  };

  TableTuning tuning;
  std::array<CPoolHole, kPocketCount> pockets;

  // Derived from the above.
  CDNumber radiusSquared;
  CDNumber inverseRadiusSquared;
  CDNumber spinFactor;  ///< turns a change of velocity at a ball's surface into one of spin
  CDNumber cushionTopPlusRadius;
  Drag drag;
  Vector2 limit;      ///< a centre inside it touches neither cushion nor pocket
  Vector2 bound;      ///< no ball may be placed outside it
  Vector2 pocketBox;  ///< the cloth ends here

  /// Derives what follows from size and tuning.
  void InitPoolCacheInternal();
  /// Lays out the pockets clockwise from the middle one at y > 0, symmetric about both axes.
  void MirrorPockets(CDNumber middleY, CDNumber middleRadius, const Vector2& corner, CDNumber cornerRadius);
  /// Derives what follows from the pockets.
  void AfterSetPoolInternal();

  Vector3 OnCloth(const Vector2& point) const { return AtHeight(point, radius); }
  bool IsAtRail(const Vector3& point) const { return fabs(point.x) >= limit.x || fabs(point.y) >= limit.y; }
  bool IsOverCloth(const Vector3& point) const { return fabs(point.x) < pocketBox.x && fabs(point.y) < pocketBox.y; }

  /// The ball lies on the cloth, neither in the air nor about to be.
  bool IsOnTable(const CPoolBallBase& ball) const {
    return ball.position.z == radius && ball.velocity.z == kZero && IsOverCloth(ball.position);
  }
};

}  // namespace KQBASE
