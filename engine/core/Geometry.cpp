/*
 * Holds the geometry that is not constexpr. Rectangles are combined through their lowest and
 * highest corners, which Between turns back into an origin and a size.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <ostream>

namespace engine {
namespace {

Rect Between(Vec2 low, Vec2 high) { return {low, Size(high.x - low.x, high.y - low.y)}; }
Vec2 Lowest(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Highest(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

}  // namespace

Vec2 Vec2::Normalized() const {
  const float length = Length();
  return length > 0 ? *this / length : Vec2();
}

Vec2 Vec2::Rotated(float radiansAnticlockwise) const {
  const Vec2 turn = FromAngle(radiansAnticlockwise);
  // Adds shares of the vector and of its quarter turn: (1, 0) turned by 90 degrees is 0 of itself
  // plus 1 of (0, 1).
  return *this * turn.x + Perpendicular() * turn.y;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low = Highest(Origin(), other.Origin());
  // The outer Highest keeps the size from going negative: spans 0 to 10 and 20 to 30 give 20 to
  // 20, a width of 0.
  return Between(low, Highest(low, Lowest(At(anchor::kTopRight), other.At(anchor::kTopRight))));
}

Rect Rect::Union(const Rect& other) const {
  // A rectangle without area still counts, so starting from an empty Rect would pull in the point
  // (0, 0).
  return Between(Lowest(Origin(), other.Origin()), Highest(At(anchor::kTopRight), other.At(anchor::kTopRight)));
}

Rect Affine::Bounds(const Rect& rect) const {
  Vec2 low = Apply(rect.Origin());
  Vec2 high = low;
  // All four corners are needed, since a turn can make any of them the outermost.
  for (const Vec2 corner : {anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft}) {
    const Vec2 point = Apply(rect.At(corner));
    low = Lowest(low, point);
    high = Highest(high, point);
  }
  return Between(low, high);
}

Affine Affine::Inverse() const {
  constexpr float kFarAway = 1e9f;
  const float det = a * d - b * c;
  if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

std::ostream& operator<<(std::ostream& out, Vec2 point) { return out << '(' << point.x << ", " << point.y << ')'; }
std::ostream& operator<<(std::ostream& out, Size size) { return out << size.width << 'x' << size.height; }
std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.GetSize() << " at " << rect.Origin();
}

}  // namespace engine
