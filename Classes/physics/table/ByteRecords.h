#pragma once

#include "framework/codec/Wire.h"
#include "physics/table/PoolHitParams.h"

namespace KQBASE {

static_assert(wire::SizeOf<PoolHitParams> == kHitParamsSize);

/// One ball of a table at rest. The ball block is one of these for every ball.
struct PoolBallsPackage {
  Vector3 position;
  Matrix16 orientation;
  std::int16_t status = 0;  ///< a `BallStatus` in the low byte
  std::uint16_t isFixed = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.position, self.orientation, self.status, self.isFixed); }
};
static_assert(wire::SizeOf<PoolBallsPackage> == kPackagedBallSize);

/// One ball of a layout. The layout is a 32-bit count and then these, by rising number.
struct PoolSavedBalls {
  std::uint16_t ball = 0;
  std::uint16_t isFixed = 0;
  Vector2 point;

  static constexpr void Fields(auto& io, auto& self) { io(self.ball, self.isFixed, self.point.x, self.point.y); }
};
static_assert(wire::SizeOf<PoolSavedBalls> == kSavedBallSize);

}  // namespace KQBASE
