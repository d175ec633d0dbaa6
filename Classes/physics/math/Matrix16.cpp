#include "physics/math/Matrix16.h"

#include <algorithm>

namespace KQBASE {
namespace {

Matrix16 RotationAboutUnitAxis(const Vector3& n, CDNumber angle) {
  if (!(n.x != kZero || n.y != kZero || n.z != kZero)) return Matrix16::Identity();
  const CDNumber c = cos(angle);
  const CDNumber k = 1 - c;
  const Vector3 s = n * sin(angle);
  const CDNumber xk = n.x * k, yk = n.y * k;
  const CDNumber yxk = n.y * xk, zyk = n.z * yk, zxk = n.z * xk;
  return {{n.x * xk + c, yxk + s.z, zxk - s.y, kZero,      //
           yxk - s.z, n.y * yk + c, zyk + s.x, kZero,      //
           zxk + s.y, zyk - s.x, sqr(n.z) * k + c, kZero,  //
           kZero, kZero, kZero, kOne}};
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
  *this *= RotationAboutUnitAxis(DirectionOf(rotation, angle), angle);
}

bool Matrix16::IsFinite() const {
  return std::ranges::all_of(elements, [](CDNumber element) { return finite(element); });
}

void MatrixRotationAxis(Matrix16* out, const Vector3* axis, CDNumber angle) {
  *out = RotationAboutUnitAxis(Normalized(*axis), angle);
}

}  // namespace KQBASE
