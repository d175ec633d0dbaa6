#pragma once

#include "physics/field/CushionLine.h"

namespace KQBASE {

/// A snooker cushion: three lines with rounded corners, met in the plane whatever a ball's height. The operations that
/// it shares with `CPoolBoundary` are described there.
class CPoolBoundaryEx {
 public:
  /// Rounds each corner from the given distance on; 0 leaves it sharp. False when a distance exceeds one of its lines.
  bool SetBoundary(const CushionOutline& outline, CDNumber firstRounding, CDNumber secondRounding);
  void SetLine(int line, const Vector2& start, const Vector2& end);
  void SetCorner(int corner, const Vector2& centre, CDNumber radius) { arcs_[corner] = {centre, radius}; }
  void SetBdTop(CDNumber top) { top_ = top; }

  CushionHit detect_boundary(const Bed& bed, const CPoolBallBase& ball, CDNumber dt) const;
  std::optional<int> detect_boundary_static(const Bed& bed, const Vector2& point) const;
  std::optional<Vector3> NormalAt(int part, const Vector3& centre) const;

  /// With the corners where the lines would meet if they were not rounded.
  CushionOutline Outline() const;
  BoundaryInfoEx DrawingForm(const Bed& bed) const;

 private:
  struct Arc {
    Vector2 centre;
    CDNumber radius;
  };

  static std::optional<Arc> Fillet(const Vector2& before, const Vector2& corner, const Vector2& after,
                                   CDNumber rounding);

  CushionHit DetectCorner(const Bed& bed, const CPoolBallBase& ball, CDNumber dt, int corner) const;
  bool IsWithinArc(int corner, const Vector2& point) const;
  Vector2 Crossing(int corner) const;

  // End 0 of a corner's arc is the end of the line before it, and end 1 the start of the line after it.
  const Vector2& ArcEnd(int corner, int end) const { return end == 0 ? lines_[corner].end : lines_[corner + 1].start; }
  bool IsSharp(int corner) const { return ArcEnd(corner, 0) == ArcEnd(corner, 1); }
  Arc ArcOrPoint(int corner) const { return IsSharp(corner) ? Arc{ArcEnd(corner, 0), kZero} : arcs_[corner]; }

  CushionLines lines_;
  std::array<Arc, 2> arcs_;
  CDNumber top_;
};

}  // namespace KQBASE
