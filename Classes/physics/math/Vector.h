#pragma once

#include "physics/math/CDNumber.h"

// `&` is the dot product and `*` between two vectors the cross product. Every product truncates, so the order of the
// operations here is part of what peers agree on. That includes dividing by multiplying with the reciprocal.
namespace KQBASE {

struct Vector2 {
  CDNumber x;
  CDNumber y;

  constexpr Vector2 operator+(const Vector2& other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(const Vector2& other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(CDNumber factor) const { return {x * factor, y * factor}; }
  constexpr Vector2 operator/(CDNumber divisor) const { return *this * (1 / divisor); }
  constexpr Vector2 operator<<(int count) const { return {x << count, y << count}; }
  constexpr CDNumber operator*(const Vector2& other) const { return x * other.y - other.x * y; }
  constexpr CDNumber operator&(const Vector2& other) const { return x * other.x + y * other.y; }
  constexpr bool operator==(const Vector2& other) const { return x == other.x && y == other.y; }

  constexpr Vector2& operator+=(const Vector2& other) { return *this = *this + other; }
  constexpr Vector2& operator-=(const Vector2& other) { return *this = *this - other; }
  constexpr Vector2& operator*=(CDNumber factor) { return *this = *this * factor; }
  constexpr Vector2& operator/=(CDNumber divisor) { return *this = *this / divisor; }

  CDNumber abs() const;
  /// A vector shorter than `kSmall` becomes zero.
  void Normalize();
};

struct Vector3 {
  CDNumber x;
  CDNumber y;
  CDNumber z;

  static constexpr void Fields(auto& io, auto& self) { io(self.x, self.y, self.z); }

  constexpr Vector2 xy() const { return {x, y}; }
  constexpr void SetXy(const Vector2& plane) { *this = {plane.x, plane.y, z}; }

  constexpr Vector3 operator+(const Vector3& other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(const Vector3& other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator*(CDNumber factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vector3 operator/(CDNumber divisor) const { return *this * (1 / divisor); }
  constexpr Vector3 operator<<(int count) const { return {x << count, y << count, z << count}; }
  constexpr Vector3 operator*(const Vector3& other) const {
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
  }
  constexpr CDNumber operator&(const Vector3& other) const { return x * other.x + y * other.y + z * other.z; }
  constexpr bool operator==(const Vector3& other) const { return x == other.x && y == other.y && z == other.z; }

  constexpr Vector3& operator+=(const Vector3& other) { return *this = *this + other; }
  constexpr Vector3& operator-=(const Vector3& other) { return *this = *this - other; }
  constexpr Vector3& operator*=(CDNumber factor) { return *this = *this * factor; }
  constexpr Vector3& operator*=(const Vector3& other) { return *this = *this * other; }

  constexpr void RotateZ(CDNumber sine, CDNumber cosine) { SetXy({x * cosine - y * sine, x * sine + y * cosine}); }
  constexpr bool IsNonZero() const { return (*this & *this) >= kSmall; }

  CDNumber abs() const;
  /// A vector shorter than `kSmall` becomes zero.
  void Normalize();
};

constexpr Vector3 operator*(CDNumber factor, const Vector3& vector) { return vector * factor; }

constexpr Vector3 AtHeight(const Vector2& plane, CDNumber z) { return {plane.x, plane.y, z}; }

/// The bits of all components joined by `|`, without their signs: an upper bound of each of them.
constexpr std::uint64_t JoinedBits(const Vector3& vector) {
  return (vector.x.Bits() | vector.y.Bits() | vector.z.Bits()) & ~CDNumber::kSignBit;
}

constexpr bool IsFinite(const Vector3& vector) { return !CDNumber::IsSpecial(JoinedBits(vector)); }

/// `vector` normalised, for a caller that has its length already.
template <class Vector>
constexpr Vector DirectionOf(const Vector& vector, CDNumber length) {
  return length >= kSmall ? vector / length : Vector{};
}

template <class Vector>
Vector Normalized(Vector vector) {
  vector.Normalize();
  return vector;
}

}  // namespace KQBASE
