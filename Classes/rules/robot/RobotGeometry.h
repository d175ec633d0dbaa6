#pragma once

#include <array>
#include <optional>
#include <vector>

// Plane geometry of the robots' shot search, in view units and single precision. It only proposes shots; what a shot
// really does is decided by the table's fixed-point predictions.
namespace HERO_ZONE {

struct HEROVECTOR3 {
  float x = 0;
  float y = 0;
  float z = 0;

  HEROVECTOR3 operator-(const HEROVECTOR3& other) const { return {x - other.x, y - other.y, z - other.z}; }
  bool operator==(const HEROVECTOR3&) const = default;
  float Length() const;
};

inline constexpr float kRadiansPerDegree = 0.017453292f;

// `point` turned clockwise about `centre`.
HEROVECTOR3 Turned(const HEROVECTOR3& point, const HEROVECTOR3& centre, float degrees);

// +1, -1, +2, -2, ... for attempt 0, 1, 2, 3, ...
int AlternatingStep(int attempt);

// steps + 1 evenly spaced values from `low` to `high`, ordered from the middle outward, the lower one first.
std::vector<float> ScanFromMiddle(float low, float high, int steps);

// Cosine of the angle at `vertex` between the directions to `a` and `b`: -1 for a straight shot.
float CutCosine(const HEROVECTOR3& vertex, const HEROVECTOR3& a, const HEROVECTOR3& b);

// The point on the bed `distance` behind `target`, seen from `eye`.
HEROVECTOR3 PointBehind(const HEROVECTOR3& target, const HEROVECTOR3& eye, float distance);

// Where the line from `from` through `through` meets the circle about `centre`, on the side of `from`.
std::optional<HEROVECTOR3> NearIntersection(const HEROVECTOR3& from, const HEROVECTOR3& through,
                                            const HEROVECTOR3& centre, float radius);

// The two points of the circle about the origin whose tangents pass through `eye`; none from inside the circle.
std::optional<std::array<HEROVECTOR3, 2>> TangentPoints(const HEROVECTOR3& eye, float radius);

// The real roots of a x^2 + b x + c with a not 0.
std::optional<std::array<float, 2>> QuadraticRoots(float a, float b, float c);

// The strip that a ball sweeps on a straight run.
class Corridor {
 public:
  Corridor(const HEROVECTOR3& from, const HEROVECTOR3& to, float ballRadius);

  // A ball centred on `point` is in the way.
  bool IsBlockedBy(const HEROVECTOR3& point) const;
  bool Contains(const HEROVECTOR3& point) const;
  // The segment from `a` to `b` crosses the run's centre line.
  bool IsCrossedBy(const HEROVECTOR3& a, const HEROVECTOR3& b) const;

 private:
  struct Offset {
    float along;
    float across;
  };
  Offset OffsetOf(const HEROVECTOR3& point, const HEROVECTOR3& origin) const;

  HEROVECTOR3 from_;
  HEROVECTOR3 middle_;
  HEROVECTOR3 direction_;
  float length_;
  float radius_;
};

}  // namespace HERO_ZONE
