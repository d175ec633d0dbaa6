#include "physics/math/Vector.h"

namespace KQBASE {
namespace {

// Short vectors are scaled up by so many bits before they are squared, or their length would drown in truncation.
constexpr int kShortVectorShift = 15;

// The square of a component of at most 1 after `<< kShortVectorShift`. With 15 bits, that product is exact.
std::uint64_t ScaledSquare(CDNumber component) {
  static_assert(2 * kShortVectorShift == CDNumber::kFractionBits);
  return component.Magnitude() * component.Magnitude();
}

CDNumber ShortLength(std::uint64_t scaledSquares) {
  return RightMoveAsInt(sqrt(CDNumber::FromBits(scaledSquares)), kShortVectorShift);
}

}  // namespace

[[gnu::flatten]] CDNumber Vector2::abs() const {
  const bool isShort = fabs(x) < kOne && fabs(y) < kOne;
  return isShort ? ShortLength(ScaledSquare(x) + ScaledSquare(y)) : sqrt(*this & *this);
}

void Vector2::Normalize() { *this = DirectionOf(*this, abs()); }

[[gnu::flatten]] CDNumber Vector3::abs() const {
  const bool isShort = fabs(x) <= kHalf && fabs(y) <= kHalf && fabs(z) <= kHalf;
  return isShort ? ShortLength(ScaledSquare(x) + ScaledSquare(y) + ScaledSquare(z)) : sqrt(*this & *this);
}

void Vector3::Normalize() { *this = DirectionOf(*this, abs()); }

}  // namespace KQBASE
