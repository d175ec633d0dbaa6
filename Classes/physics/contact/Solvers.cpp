/*
 * Finds contact times in fixed-point numbers, where squaring a small value would lose most of its
 * bits. Small distances and velocities are therefore shifted up before squaring, and the result is
 * shifted back. Point contacts reduce to a quadratic, line contacts to one division.
 */
#include "physics/contact/Solvers.h"

namespace KQBASE {
namespace {

// Small values are scaled up by one of these before they are squared.
constexpr int kSmallShift = 6;
constexpr int kTinyShift = 12;

// Of x^2 + b x + c.
ContactTime SmallerRoot(CDNumber b, CDNumber c) {
  const CDNumber discriminant = sqr(b) - (c << 2);
  if (discriminant < kZero) return std::nullopt;
  return (-b - sqrt(discriminant)) >> 1;
}

// (dividend << shift) / divisor, with as much of the shift as fits done before the division.
CDNumber ShiftedDivide(CDNumber dividend, CDNumber divisor, int shift) {
  // Shifting first keeps more digits of the quotient; the part that would reach the infinity bit
  // is applied after the division.
  int before = shift;
  while (before > 0 && dividend.Magnitude() >= CDNumber::kInfinityBit >> before) --before;
  return (dividend << before) / divisor << (shift - before);
}

int ShiftForDistance(CDNumber distance) {
  if (distance >= kOne) return 0;
  return distance >= kOne >> kSmallShift ? kSmallShift : kTinyShift;
}

int ShiftForVelocity(const Vector2& velocity) {
  const auto isBelow = [&](CDNumber limit) { return fabs(velocity.x) < limit && fabs(velocity.y) < limit; };
  if (!isBelow(kOne >> kSmallShift)) return 0;
  return isBelow(kOne >> kTinyShift) ? kTinyShift : kSmallShift;
}

}  // namespace

template <class Vector>
[[gnu::flatten]] ContactTime GetTimeOfCollPoint(const Vector& offset, const Vector& velocity, CDNumber reachSquared) {
  const CDNumber speed = velocity.abs();
  if (speed < kSmall) return std::nullopt;
  const int shift = ShiftForDistance(offset.abs());
  const Vector scaled = offset << shift;
  // The unknown is the distance travelled, so the squared term has factor 1. From offset 10 at
  // speed 2 towards a reach of 2, x^2 - 20x + 96 gives 8, hence time 4.
  const ContactTime way =
      SmallerRoot((velocity / speed & scaled) << 1, (scaled & scaled) - (reachSquared << 2 * shift));
  if (!way) return std::nullopt;
  return (*way >> shift) / speed;
}

template ContactTime GetTimeOfCollPoint(const Vector2&, const Vector2&, CDNumber);
template ContactTime GetTimeOfCollPoint(const Vector3&, const Vector3&, CDNumber);

CDNumber GetTimeOfCollLine(const Vector2& offset, const Vector2& velocity, const Vector2& direction, CDNumber reach) {
  const int shift = ShiftForVelocity(velocity);
  const CDNumber closing = (velocity << shift) * direction;
  const CDNumber gap = offset * direction;
  // The shift enters the numerator once and the divisor twice, so one shift remains to restore. A
  // point 3 from the line, closing at 1 with reach 1, gets time 2.
  const CDNumber numerator = -(closing * gap << 1) - (fabs(closing * reach) * direction.abs() << 1);
  return ShiftedDivide(numerator, sqr(closing) + sqr(closing), shift);
}

int IsSameSide(CDNumber value, bool positive) {
  if (value == kZero) return 0;
  return (value > kZero) == positive ? 1 : -1;
}

}  // namespace KQBASE
