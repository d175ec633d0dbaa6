#pragma once

#include <array>
#include <optional>

#include "physics/contact/Solvers.h"
#include "physics/field/Bed.h"

// What the two kinds of cushion have in common.
namespace KQBASE {

/// Where a ball meets a cushion. Each kind of place is numbered from its first code on.
namespace CushionPart {
inline constexpr int kFirstLine = 0;  ///< jaw, face, jaw
inline constexpr int kFace = 1;
inline constexpr int kFirstCorner = 3;     ///< the two corners between those lines
inline constexpr int kTop = 5;             ///< pool only
inline constexpr int kFirstTopEdge = 6;    ///< pool only: the upper edges of the three lines
inline constexpr int kFirstTopCorner = 9;  ///< pool only: the upper ends of the two corners
inline constexpr int kFirstArcEnd = 11;    ///< snooker only: both ends of each rounded corner
}  // namespace CushionPart

struct CushionContact {
  CDNumber time;
  int part = 0;
};

using CushionHit = std::optional<CushionContact>;

inline CushionHit HitAt(ContactTime time, int part) { return time ? CushionHit({*time, part}) : std::nullopt; }

/// The first hit that `detect` finds for the indices below `count`, even when a later one would be earlier in time.
CushionHit FirstHit(int count, auto detect) {
  for (int i = 0; i < count; ++i) {
    if (const CushionHit hit = detect(i)) return hit;
  }
  return std::nullopt;
}

/// A cushion's jaw end, two corners and other jaw end, clockwise around the bed.
using CushionOutline = std::array<Vector2, 4>;

/// The six outlines of a table that is symmetric about both axes. `side` is cushion 0, along y > 0 from the middle
/// pocket towards +x; `endJaw` and `endCorner` begin cushion 1, across x > 0.
std::array<CushionOutline, kCushionCount> MirrorOutlines(const CushionOutline& side, const Vector2& endJaw,
                                                         const Vector2& endCorner);

/// An upright, straight stretch of cushion with the bed on its right.
struct CushionLine {
  Vector2 start;
  Vector2 end;
  Vector2 normal;

  /// When, within `dt`, the ball meets this stretch, seen from above.
  ContactTime Detect(const Bed& bed, const CPoolBallBase& ball, CDNumber dt) const;
};

using CushionLines = std::array<CushionLine, 3>;

/// The ends of the lines in view units, without arcs.
BoundaryInfoEx DrawLines(const Bed& bed, const CushionLines& lines);

/// The line beside which a point lies, asking the face before the jaws, and whether a ball there overlaps it.
struct LineBeside {
  int part = 0;
  bool overlaps = false;
};
std::optional<LineBeside> FindLineBeside(const Bed& bed, const CushionLines& lines, const Vector2& point);

}  // namespace KQBASE
