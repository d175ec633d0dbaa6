#pragma once

#include <optional>

#include "physics/field/Bed.h"

// How one ball moves between contacts.
namespace KQBASE {

inline void MoveBallInternal(CPoolBallBase& ball, CDNumber dt) { ball.position = ball.PositionAfter(dt); }

/// The pocket that the ball drops into within `dt`; it is then left at rest at the rim. A ball in the air that strikes
/// a pocket's far rim loses its horizontal velocity and is not pocketed yet.
std::optional<int> MoveInHoleInternal(const Bed& bed, CPoolBallBase& ball, CDNumber dt);

/// Whether the ball reaches the floor within `dt`; it is then stopped where it is.
bool DropToFloor(const Bed& bed, CPoolBallBase& ball, CDNumber dt);

/// Applies `time` seconds of gravity or of the cloth's friction. False when the ball has come to rest.
bool ChangeVelocityInternal(const Bed& bed, CPoolBallBase& ball, CDNumber time);

/// The spin of a ball that rolls at `velocity` without slipping.
Vector3 RollingSpin(const Bed& bed, const Vector3& velocity);

}  // namespace KQBASE
