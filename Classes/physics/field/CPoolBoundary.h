#pragma once

#include "physics/field/CushionLine.h"

namespace KQBASE {

/// A pool cushion: a prism with sharp corners, on which a jumping ball can land.
class CPoolBoundary {
 public:
  void SetBoundary(const CushionOutline& outline, CDNumber top);

  CushionHit detect_boundary(const Bed& bed, const CPoolBallBase& ball, CDNumber dt) const;
  /// The part that a ball at `point` overlaps.
  std::optional<int> detect_boundary_static(const Bed& bed, const Vector2& point) const;
  /// The unit vector from `part` to a ball that touches it, or nothing for a part that this cushion lacks.
  std::optional<Vector3> NormalAt(int part, const Vector3& centre) const;

  CushionOutline Outline() const;
  BoundaryInfoEx DrawingForm(const Bed& bed) const;

 private:
  CushionHit DetectTop(const Bed& bed, const CPoolBallBase& ball) const;
  CushionHit DetectWall(const Bed& bed, const CPoolBallBase& ball, CDNumber dt, int line) const;
  CushionHit DetectTopEdge(const Bed& bed, const CPoolBallBase& ball, CDNumber dt, int line) const;
  CushionHit DetectCorner(const Bed& bed, const CPoolBallBase& ball, CDNumber dt, int corner) const;
  CushionHit DetectTopCorner(const Bed& bed, const CPoolBallBase& ball, CDNumber dt, int corner) const;
  bool Encloses(const Vector2& point) const;

  const Vector3& Corner(int corner) const { return points_[corner + 1]; }

  std::array<Vector3, 4> points_;  // at the height of the top
  CushionLines lines_;
};

}  // namespace KQBASE
