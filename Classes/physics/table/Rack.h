#pragma once

#include <array>
#include <span>

#include "physics/math/Vector.h"

namespace KQBASE {

/// A triangle of balls: its apex, then row by row towards +x, each row from -y to +y.
using RackSlots = std::array<Vector2, 15>;

/// The triangle with its apex near (`apexX`, 0), with slight irregularities drawn from the `mp_rand` state `seed`.
/// Neighbours overlap by a hair, so that a break reaches all of them at once.
RackSlots GetRandomInitBallPos(CDNumber apexX, CDNumber ballRadius, int* seed);

void ShuffleBalls(std::span<int> balls, int* seed);

}  // namespace KQBASE
