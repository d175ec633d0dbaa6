#pragma once

#include <array>

#include "physics/math/Vector.h"

namespace KQBASE {

/// A 4 x 4 matrix for row vectors, stored row by row.
struct Matrix16 {
  std::array<CDNumber, 16> elements;

  static constexpr void Fields(auto& io, auto& self) { io(self.elements); }

  static constexpr Matrix16 Identity() {
    Matrix16 identity;
    for (std::size_t i = 0; i < 4; ++i) identity.At(i, i) = kOne;
    return identity;
  }

  constexpr CDNumber& At(std::size_t row, std::size_t column) { return elements[4 * row + column]; }
  constexpr CDNumber At(std::size_t row, std::size_t column) const { return elements[4 * row + column]; }

  Matrix16& operator*=(const Matrix16& other);

  /// Multiplies by `MatrixRotationAxis` about `rotation` by its own length.
  void Rotate(const Vector3& rotation);

  bool IsFinite() const;
};

/// The rotation about `axis` by `angle` radians; the identity when the axis is too short to normalise.
void MatrixRotationAxis(Matrix16* out, const Vector3* axis, CDNumber angle);

}  // namespace KQBASE
