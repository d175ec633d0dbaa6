#pragma once

#include <optional>

#include "physics/math/Vector.h"

// When things that move in straight lines meet. A negative time means that they overlap already.
namespace KQBASE {

using ContactTime = std::optional<CDNumber>;

/// The earliest time at which `offset + velocity * t` has the squared length `reachSquared`. For `Vector2` and
/// `Vector3`.
template <class Vector>
ContactTime GetTimeOfCollPoint(const Vector& offset, const Vector& velocity, CDNumber reachSquared);

/// `GetTimeOfCollPoint`, but only for an offset that is shrinking and a time of at most `dt`.
template <class Vector>
ContactTime TimeOfApproach(const Vector& offset, const Vector& velocity, CDNumber reachSquared, CDNumber dt) {
  if (!((offset & velocity) < kZero)) return std::nullopt;
  const ContactTime time = GetTimeOfCollPoint(offset, velocity, reachSquared);
  return time && *time <= dt ? time : std::nullopt;
}

/// The time at which a point, at `offset` from some point of a line, comes within `reach` of that line.
CDNumber GetTimeOfCollLine(const Vector2& offset, const Vector2& velocity, const Vector2& direction, CDNumber reach);

/// 0 when `value` is 0, 1 when it has the sign that `positive` names, and -1 otherwise.
int IsSameSide(CDNumber value, bool positive);

/// Whether `along`, a vector parallel to `segment`, ends on that segment when both start at the same point.
template <class Vector>
bool IsWithinSegment(const Vector& along, const Vector& segment) {
  return (along & segment) >= kZero && (along & along) <= (segment & segment);
}

}  // namespace KQBASE
