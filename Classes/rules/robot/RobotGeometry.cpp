/*
 * Plane geometry for the robot's aiming: turning points, scanning values, crossing lines with
 * circles and testing what lies along a run. Most of it uses x and y alone. Corridor turns points
 * into distances along and across its run, and its three tests compare those.
 */
#include "rules/robot/RobotGeometry.h"

#include <cmath>

namespace HERO_ZONE {

float HEROVECTOR3::Length() const { return std::sqrt(x * x + y * y + z * z); }

// Positive degrees turn clockwise when y points up: (1, 0) turned by 90 about the origin becomes
// (0, -1).
HEROVECTOR3 Turned(const HEROVECTOR3& point, const HEROVECTOR3& centre, float degrees) {
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  const float sine = std::sin(degrees * kRadiansPerDegree);
  const HEROVECTOR3 arm = point - centre;
  return {centre.x + arm.x * cosine + arm.y * sine, centre.y + arm.y * cosine - arm.x * sine, point.z};
}

// Attempts 0, 1, 2, 3 give 1, -1, 2, -2.
int AlternatingStep(int attempt) {
  const int size = attempt / 2 + 1;
  return attempt % 2 == 0 ? size : -size;
}

// Gives steps + 1 values, the middle first and then further out on alternate sides. From 0 to 10
// in 4 steps: 5, 2.5, 7.5, 0, 10. An even count ends on both limits.
std::vector<float> ScanFromMiddle(float low, float high, int steps) {
  const float middle = (low + high) / 2;
  const float step = (high - low) / static_cast<float>(steps);
  std::vector<float> values{middle};
  for (int i = 0; i < steps; ++i) values.push_back(middle - static_cast<float>(AlternatingStep(i)) * step);
  return values;
}

float CutCosine(const HEROVECTOR3& vertex, const HEROVECTOR3& a, const HEROVECTOR3& b) {
  const HEROVECTOR3 u{a.x - vertex.x, a.y - vertex.y};
  const HEROVECTOR3 w{b.x - vertex.x, b.y - vertex.y};
  const float lengths = u.Length() * w.Length();
  // -1 means that a and b lie on opposite sides of the vertex in a straight line, 1 that they lie
  // in the same direction. A point on the vertex has no angle and counts as straight.
  return lengths == 0 ? -1.0f : (u.x * w.x + u.y * w.y) / lengths;
}

// Extends the line from eye through target: from (0, 0) through (3, 4) a distance of 5 gives (6,
// 8). The two points must differ, as their distance is a divisor.
HEROVECTOR3 PointBehind(const HEROVECTOR3& target, const HEROVECTOR3& eye, float distance) {
  const HEROVECTOR3 away = target - eye;
  const float length = away.Length();
  return {target.x + away.x / length * distance, target.y + away.y / length * distance};
}

std::optional<std::array<float, 2>> QuadraticRoots(float a, float b, float c) {
  const float discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return std::nullopt;
  const float root = std::sqrt(discriminant);
  return std::array{(-b + root) / (2 * a), (-b - root) / (2 * a)};
}

std::optional<HEROVECTOR3> NearIntersection(const HEROVECTOR3& from, const HEROVECTOR3& through,
                                            const HEROVECTOR3& centre, float radius) {
  const HEROVECTOR3 c = from - centre;
  const HEROVECTOR3 a = through - centre;
  // A vertical line has no slope, so it is solved by itself. The crossing on the same side of the
  // centre as `from` is the nearer one.
  if (a.x == c.x) {
    const float ySquared = radius * radius - c.x * c.x;
    if (ySquared < 0) return std::nullopt;
    return HEROVECTOR3{centre.x + c.x, centre.y + (c.y < 0 ? -std::sqrt(ySquared) : std::sqrt(ySquared))};
  }
  const float slope = (a.y - c.y) / (a.x - c.x);
  const float intercept = c.y - slope * c.x;
  // Puts y = slope * x + intercept into the equation of the circle about the origin. The line is
  // endless, so the crossing need not lie between `from` and `through`.
  const auto roots = QuadraticRoots(1 + slope * slope, 2 * slope * intercept, intercept * intercept - radius * radius);
  if (!roots) return std::nullopt;
  const auto [first, second] = *roots;
  const float x = std::abs(first - c.x) < std::abs(second - c.x) ? first : second;
  return HEROVECTOR3{centre.x + x, centre.y + slope * x + intercept};
}

std::optional<std::array<HEROVECTOR3, 2>> TangentPoints(const HEROVECTOR3& eye, float radius) {
  const float radiusSquared = radius * radius;
  const float distanceSquared = eye.x * eye.x + eye.y * eye.y;
  // From inside the circle there is no tangent.
  if (distanceSquared < radiusSquared) return std::nullopt;
  const float along = radiusSquared / distanceSquared;
  float across = radius * std::sqrt(distanceSquared - radiusSquared) / distanceSquared;
  // The point with the larger x comes first; with the eye on the x axis, the one with the larger y.
  if (eye.y < 0 || (eye.y == 0 && eye.x > 0)) across = -across;
  // With radius 3 and the eye at (5, 0), along is 0.36 and across -0.48, which gives (1.8, 2.4)
  // and then (1.8, -2.4).
  return std::array{HEROVECTOR3{along * eye.x + across * eye.y, along * eye.y - across * eye.x},
                    HEROVECTOR3{along * eye.x - across * eye.y, along * eye.y + across * eye.x}};
}

Corridor::Corridor(const HEROVECTOR3& from, const HEROVECTOR3& to, float ballRadius)
    : from_(from),
      middle_{(from.x + to.x) / 2, (from.y + to.y) / 2},
      length_((to - from).Length()),
      radius_(ballRadius) {
  // A run of no length gets an arbitrary direction, which avoids a division by zero and keeps the
  // offsets usable.
  direction_ = length_ > 0 ? HEROVECTOR3{(to.x - from.x) / length_, (to.y - from.y) / length_} : HEROVECTOR3{1, 0};
}

Corridor::Offset Corridor::OffsetOf(const HEROVECTOR3& point, const HEROVECTOR3& origin) const {
  const HEROVECTOR3 d = point - origin;
  // The dot and cross products with the unit direction; across is positive to the left of the run.
  return {d.x * direction_.x + d.y * direction_.y, d.y * direction_.x - d.x * direction_.y};
}

// Tests whether a ball at the point overlaps the strip that the moving ball sweeps, one radius to
// each side. With radius 1, a ball beside the run blocks at 1.9 across but not at 2, where it just
// touches. Beyond both an end and a side, the distance to the strip's corner decides.
bool Corridor::IsBlockedBy(const HEROVECTOR3& point) const {
  const Offset offset = OffsetOf(point, middle_);
  const float pastEnd = std::abs(offset.along) - length_ / 2;
  const float pastSide = std::abs(offset.across) - radius_;
  if (pastEnd <= 0) return pastSide < radius_;
  if (pastSide <= 0) return pastEnd < radius_;
  return pastEnd * pastEnd + pastSide * pastSide < radius_ * radius_;
}

// Unlike IsBlockedBy, this looks at the point alone, without a ball's radius around it, and
// includes the edges.
bool Corridor::Contains(const HEROVECTOR3& point) const {
  const Offset offset = OffsetOf(point, middle_);
  return std::abs(offset.along) <= length_ / 2 && std::abs(offset.across) <= radius_;
}

bool Corridor::IsCrossedBy(const HEROVECTOR3& a, const HEROVECTOR3& b) const {
  const Offset p = OffsetOf(a, from_);
  const Offset q = OffsetOf(b, from_);
  if ((p.across > 0 && q.across > 0) || (p.across < 0 && q.across < 0)) return false;
  float crossing = p.along;
  if (p.along != q.along) {
    const float slope = (p.across - q.across) / (p.along - q.along);
    if (slope == 0) return p.across == 0;
    // Where the line through a and b meets the middle of the run. Offsets (2, 1) and (4, -1) have
    // slope -1 and cross at 3. Equal along values skip this, since the slope would divide by zero.
    crossing -= p.across / slope;
  }
  return crossing >= 0 && crossing <= length_;
}

}  // namespace HERO_ZONE
