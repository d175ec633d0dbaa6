// Points, sizes, rectangles and plane transforms. Lengths are design points; y grows upwards.
#pragma once

#include <cmath>
#include <iosfwd>
#include <numbers>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float ToRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  friend constexpr Vec2 operator*(float factor, Vec2 v) { return v * factor; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float Dot(Vec2 other) const { return x * other.x + y * other.y; }
  constexpr float Cross(Vec2 other) const { return x * other.y - y * other.x; }
  // A quarter turn anticlockwise.
  constexpr Vec2 Perpendicular() const { return {-y, x}; }
  float Length() const { return std::sqrt(Dot(*this)); }
  float DistanceTo(Vec2 other) const { return (other - *this).Length(); }
  // Radians, anticlockwise from the x axis.
  float Angle() const { return std::atan2(y, x); }
  static Vec2 FromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
  // The zero vector stays zero.
  Vec2 Normalized() const;
  Vec2 Rotated(float radiansAnticlockwise) const;
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

// Anchor points by name.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

  constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
  constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
  constexpr bool operator==(const Size&) const = default;

  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  // The point at these fractions of the width and height.
  constexpr Vec2 At(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
  constexpr Vec2 Center() const { return At(anchor::kCenter); }
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
  constexpr Rect(Number auto px, Number auto py, Number auto w, Number auto h) : Rect(Vec2(px, py), Size(w, h)) {}
  static constexpr Rect Around(Vec2 center, Size size) { return {center - size.Center(), size}; }
  constexpr bool operator==(const Rect&) const = default;

  constexpr Vec2 Origin() const { return {x, y}; }
  constexpr Size GetSize() const { return {width, height}; }
  constexpr float MinX() const { return x; }
  constexpr float MinY() const { return y; }
  constexpr float MaxX() const { return x + width; }
  constexpr float MaxY() const { return y + height; }
  constexpr Vec2 At(Vec2 fraction) const { return Origin() + GetSize().At(fraction); }
  constexpr Vec2 Center() const { return At(anchor::kCenter); }
  constexpr bool IsEmpty() const { return GetSize().IsEmpty(); }
  constexpr Rect Moved(Vec2 by) const { return {Origin() + by, GetSize()}; }
  // Larger by `dx` on the left and on the right, and by `dy` above and below.
  constexpr Rect Grown(float dx, float dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

  // Edges count as inside.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= MaxX() && p.y >= y && p.y <= MaxY(); }
  constexpr bool Intersects(const Rect& other) const {
    return other.x <= MaxX() && x <= other.MaxX() && other.y <= MaxY() && y <= other.MaxY();
  }
  // Has no area when the two do not overlap.
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine Translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  static constexpr Affine Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box around the mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  // A transform that flattens the plane has no inverse; its result maps every point far out of any screen.
  Affine Inverse() const;
  // `inner` is applied first.
  constexpr Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
};

std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);

}  // namespace engine
