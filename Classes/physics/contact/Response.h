#pragma once

#include "physics/field/Bed.h"

// What a contact does to the balls. The results are contact speeds, which the sounds follow.
namespace KQBASE {

struct Surface {
  CDNumber restitution;
  CDNumber friction;
};

inline constexpr Surface kCushionSurface{CDNumber(0.85F), CDNumber(0.15F)};

/// Bounces the ball off a surface whose unit `normal` points at the ball.
CDNumber hit_bd(const Bed& bed, CPoolBallBase& ball, const Vector3& normal, const Surface& surface);

/// Bounces the ball off the bed, or settles it there when the bounce would be too low.
CDNumber hit_slate(const Bed& bed, CPoolBallBase& ball);

/// Friction between two balls changes their spins only.
CDNumber hit_ball(const Bed& bed, CPoolBallBase& a, CPoolBallBase& b);

CDNumber hit_static_ball(const Bed& bed, CPoolBallBase& ball, const CPoolBallBase& obstacle);

void hit_floor(CPoolBallBase& ball);

/// Moves two balls apart, or together, around their midpoint until they just touch.
void seperate_touchingball(const Bed& bed, CPoolBallBase& a, CPoolBallBase& b);

}  // namespace KQBASE
