#pragma once

#include <span>

#include "physics/field/Bed.h"

namespace KQBASE {

/// Moves `position`, when a ball there would overlap one at `others`, to the nearest free spot within the cushions.
/// It stays when there is none. `others` holds at most `kMaxBallCount` centres.
void LookForNearestPos(const Bed& bed, Vector3& position, std::span<const Vector2> others);

}  // namespace KQBASE
