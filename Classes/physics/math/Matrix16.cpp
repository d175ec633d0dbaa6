#include "physics/math/Matrix16.h"

#include <algorithm>

namespace KQBASE {
namespace {

// A number known to be finite and small, in a sum whose zero ends up as +0. It has the values of a `CDNumber` without
// the flags, which makes turning a ball, the dearest part of a step, several times cheaper.
struct Bounded {
  explicit Bounded(CDNumber number) : units(number.Units()) {}
  explicit Bounded(std::int64_t count) : units(count) {}

  Bounded operator+(Bounded other) const { return Bounded(units + other.units); }
  Bounded operator-(Bounded other) const { return Bounded(units - other.units); }
  Bounded operator*(Bounded other) const { return Bounded(units * other.units / kOne.Units()); }

  std::int64_t units;
};

bool HasDirection(const Vector3& axis) { return axis.x != kZero || axis.y != kZero || axis.z != kZero; }

// The upper left 3 x 3 of a rotation matrix.
template <class Number>
std::array<Number, 9> RotationAbout(const Vector3& unitAxis, CDNumber angle) {
  const Number x(unitAxis.x), y(unitAxis.y), z(unitAxis.z), c(cos(angle)), s(sin(angle));
  const Number k = Number(kOne) - c;
  const Number xs = x * s, ys = y * s, zs = z * s, xk = x * k, yk = y * k;
  const Number yxk = y * xk, zyk = z * yk, zxk = z * xk;
  return {x * xk + c, yxk + zs,   zxk - ys,  //
          yxk - zs,   y * yk + c, zyk + xs,  //
          zxk + ys,   zyk - xs,   z * z * k + c};
}

// Whether the last row and column are the identity's, and the rest is below 2.
bool IsPlainRotation(const Matrix16& matrix) {
  std::uint64_t inner = 0;
  std::uint64_t border = matrix.At(3, 3).Bits() ^ kOne.Bits();
#pragma GCC unroll 3
  for (std::size_t i = 0; i < 3; ++i) {
    inner |= JoinedBits({matrix.At(i, 0), matrix.At(i, 1), matrix.At(i, 2)});
    border |= matrix.At(i, 3).Bits() | matrix.At(3, i).Bits();
  }
  return border == 0 && inner < kTwo.Bits();
}

// The full product's fourth terms are all +0 here. They change nothing, except that they turn a sum of -0 into +0.
void MultiplyPlain(Matrix16& matrix, const std::array<Bounded, 9>& rotation) {
  for (std::size_t row = 0; row < 3; ++row) {
    const Bounded x(matrix.At(row, 0)), y(matrix.At(row, 1)), z(matrix.At(row, 2));
#pragma GCC unroll 3
    for (std::size_t column = 0; column < 3; ++column) {
      const Bounded sum = x * rotation[column] + y * rotation[3 + column] + z * rotation[6 + column];
      matrix.At(row, column) = CDNumber::FromUnits(sum.units);
    }
  }
}

}  // namespace

Matrix16& Matrix16::operator*=(const Matrix16& other) {
  Matrix16 product;
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t column = 0; column < 4; ++column) {
      product.At(row, column) = At(row, 0) * other.At(0, column) + At(row, 1) * other.At(1, column) +
                                At(row, 2) * other.At(2, column) + At(row, 3) * other.At(3, column);
    }
  }
  return *this = product;
}

void Matrix16::Rotate(const Vector3& rotation) {
  const CDNumber angle = rotation.abs();
  const Vector3 axis = DirectionOf(rotation, angle);
  if (HasDirection(axis) && IsPlainRotation(*this)) return MultiplyPlain(*this, RotationAbout<Bounded>(axis, angle));
  Matrix16 turn;
  MatrixRotationAxis(&turn, &rotation, angle);
  *this *= turn;
}

bool Matrix16::IsFinite() const {
  return std::ranges::all_of(elements, [](CDNumber element) { return finite(element); });
}

void MatrixRotationAxis(Matrix16* out, const Vector3* axis, CDNumber angle) {
  const Vector3 unitAxis = Normalized(*axis);
  *out = Matrix16::Identity();
  if (!HasDirection(unitAxis)) return;
  const auto rotation = RotationAbout<CDNumber>(unitAxis, angle);
  for (std::size_t i = 0; i < rotation.size(); ++i) out->At(i / 3, i % 3) = rotation[i];
}

}  // namespace KQBASE
