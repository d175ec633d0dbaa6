#pragma once

#include <cstdint>

#include "physics/field/Bed.h"

namespace KQBASE {

/// How the cue is held for the next shot. This is also the record in which a shot travels between peers.
struct PoolHitParams {
  /// The meter rises from phase 0, stays at full power from 129 to 151, and falls until 280.
  static constexpr std::uint32_t kPhaseCount = 281;
  static constexpr std::uint32_t kInitialPhase = 52;

  Vector3 aim;
  CDNumber elevation;
  Vector2 hitPoint;  ///< sideways and up, in ball radii
  std::uint32_t phase = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.aim, self.elevation, self.hitPoint.x, self.hitPoint.y, self.phase);
  }

  static bool IsValidElevation(CDNumber elevation);
  static bool IsValidHitPoint(const Vector2& hitPoint);
  bool IsValid(const Bed& bed) const;

  /// The power, 1/130 to 1.
  CDNumber GetHitPercentInternal() const;
  void SetHitPercent(float power);

  /// Gives the ball the velocity and spin of this shot. False, changing nothing, when the aim lies on its centre.
  /// `sp` may be null.
  bool PreCueHit(const Bed& bed, CPoolBallBase& ball, const HitParamSp* sp) const;
};

}  // namespace KQBASE
