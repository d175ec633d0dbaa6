/*
 * Holds the geometry that both kinds of cushion share: mirroring one quarter of a table into six
 * outlines, timing a ball against a straight line, and finding the line beside a point. The normal
 * of a line must point to the bed, since Detect accepts only balls that approach from that side.
 */
#include "physics/field/CushionLine.h"

#include "physics/math/Distance.h"

namespace KQBASE {
namespace {

Vector2 AcrossLength(const Vector2& point) { return {point.x, -point.y}; }

CushionOutline Opposite(const CushionOutline& points) { return {-points[0], -points[1], -points[2], -points[3]}; }

}  // namespace

std::array<CushionOutline, kCushionCount> MirrorOutlines(const CushionOutline& side, const Vector2& endJaw,
                                                         const Vector2& endCorner) {
  const CushionOutline end{endJaw, endCorner, AcrossLength(endCorner), AcrossLength(endJaw)};
  // Mirroring reverses the way round, so the points are taken last to first to stay clockwise. The
  // half turn in Opposite needs no such swap.
  const CushionOutline otherSide{AcrossLength(side[3]), AcrossLength(side[2]), AcrossLength(side[1]),
                                 AcrossLength(side[0])};
  return {side, end, otherSide, Opposite(side), Opposite(end), Opposite(otherSide)};
}

ContactTime CushionLine::Detect(const Bed& bed, const CPoolBallBase& ball, CDNumber dt) const {
  if (!((ball.velocity.xy() & normal) < kZero)) return std::nullopt;
  const Vector2 offset = ball.position.xy() - start;
  if (!((offset & normal) > kZero)) return std::nullopt;
  const Vector2 direction = end - start;
  const CDNumber time = GetTimeOfCollLine(offset, ball.velocity.xy(), direction, bed.radius);
  if (!(time <= dt)) return std::nullopt;
  // One radius against the normal leads from the centre at contact to the touched point, which
  // must lie between the line's ends.
  const Vector2 touched = ball.PositionAtContact(time).xy() - normal * bed.radius;
  return IsWithinSegment(touched - start, direction) ? ContactTime(time) : std::nullopt;
}

BoundaryInfoEx DrawLines(const Bed& bed, const CushionLines& lines) {
  BoundaryInfoEx info;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    info.points[2 * i] = bed.ToView(lines[i].start);
    info.points[2 * i + 1] = bed.ToView(lines[i].end);
  }
  return info;
}

std::optional<LineBeside> FindLineBeside(const Bed& bed, const CushionLines& lines, const Vector2& point) {
  for (const int part : {CushionPart::kFace, 0, 2}) {
    // A negative result means that the point is not beside this line, so the next one is asked.
    const CDNumber distanceSquared = dist(point, lines[part].start, lines[part].end);
    if (distanceSquared >= kZero) return LineBeside{part, distanceSquared < bed.radiusSquared};
  }
  return std::nullopt;
}

}  // namespace KQBASE
