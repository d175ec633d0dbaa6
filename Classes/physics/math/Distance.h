#pragma once

#include "physics/math/Vector.h"

namespace KQBASE {

/// The squared distance between two points.
CDNumber dist_p(const Vector2& p, const Vector2& q);

/// The squared distance from `p` to its foot on the segment from `a` to `b`, or -1 when the foot lies beyond an end.
CDNumber dist(const Vector2& p, const Vector2& a, const Vector2& b);

/// Whether `u` and `v` lie on opposite sides of 0, or one of them is practically 0.
bool iscontrarysign_or_zero(CDNumber u, CDNumber v);

}  // namespace KQBASE
