#pragma once

#include "physics/contact/Solvers.h"
#include "physics/field/Bed.h"

// Whether and when, within `dt`, a ball meets another ball, the bed or a pocket. Cushions detect their own contacts.
namespace KQBASE {

ContactTime detect_ball(const Bed& bed, const CPoolBallBase& a, const CPoolBallBase& b, CDNumber dt);

/// For a falling ball: when it lands on the cloth.
ContactTime detect_slate(const Bed& bed, const CPoolBallBase& ball, CDNumber dt);

struct PocketContact {
  CDNumber time;
  bool isFarRim = false;  ///< a ball in the air strikes the pocket's back instead of dropping in
};

std::optional<PocketContact> detect_hole(const Bed& bed, bool isInAir, const CPoolBallBase& ball,
                                         const CPoolHole& pocket, CDNumber dt);

/// Whether balls at these two centres overlap.
bool detect_ball_static(const Bed& bed, const Vector2& a, const Vector2& b);

bool detect_hole_static(const Vector2& point, const CPoolHole& pocket);

/// Despite its name, true when the point lies in no pocket.
bool detect_all_hole_static(const Bed& bed, const Vector2& point);

}  // namespace KQBASE
