/*
 * Keeps a cushion as three straight lines and two arcs and tests balls against them as seen from
 * above. SetBoundary shortens the lines of a four-point outline and fits an arc into each gap;
 * SetLine and SetCorner, which it uses, can also fill them directly. Where two lines end in the
 * same point, the contact tests ignore the stored arc and treat the corner as that point.
 */
#include "physics/field/CPoolBoundaryEx.h"

#include "physics/math/Distance.h"

namespace KQBASE {
namespace {

Vector2 Towards(const Vector2& from, const Vector2& to, CDNumber distance) {
  // A distance of 0 gives back the corner itself, so both of its lines end there and IsSharp
  // holds.
  return distance == kZero ? from : from + Normalized(to - from) * distance;
}

}  // namespace

bool CPoolBoundaryEx::SetBoundary(const CushionOutline& outline, CDNumber firstRounding, CDNumber secondRounding) {
  const auto first = Fillet(outline[0], outline[1], outline[2], firstRounding);
  const auto second = Fillet(outline[1], outline[2], outline[3], secondRounding);
  // Both arcs are worked out before anything is stored, so a refusal leaves the cushion as it was.
  if (!first || !second) return false;
  SetCorner(0, first->centre, first->radius);
  SetCorner(1, second->centre, second->radius);
  SetLine(0, outline[0], Towards(outline[1], outline[0], firstRounding));
  SetLine(1, Towards(outline[1], outline[2], firstRounding), Towards(outline[2], outline[1], secondRounding));
  SetLine(2, Towards(outline[2], outline[3], secondRounding), outline[3]);
  return true;
}

void CPoolBoundaryEx::SetLine(int line, const Vector2& start, const Vector2& end) {
  const Vector2 along = end - start;
  lines_[line] = {start, end, Normalized(Vector2{along.y, -along.x})};
}

std::optional<CPoolBoundaryEx::Arc> CPoolBoundaryEx::Fillet(const Vector2& before, const Vector2& corner,
                                                            const Vector2& after, CDNumber rounding) {
  if (rounding == kZero) return Arc{corner, kZero};
  const Vector2 back = before - corner, ahead = after - corner;
  if (sqr(rounding) > (back & back) || sqr(rounding) > (ahead & ahead)) return std::nullopt;
  const CDNumber lengths = sqrt(back & back) * sqrt(ahead & ahead);
  const CDNumber cosine = lengths == kZero ? -kOne : (back & ahead) / lengths;
  const CDNumber halfCosine = sqrt((cosine + kOne) / kTwo);
  const CDNumber halfSine = sqrt(1 - sqr(halfCosine));
  // The rounding is the distance from the corner to where the arc touches each line, so the radius
  // is the rounding times the tangent of half the angle. For a right angle and 0.1, the centre
  // lies 0.1414 from the corner and the radius is 0.1.
  const CDNumber toCentre = rounding / halfCosine;
  // The turn by half the angle is anticlockwise, so it has to start from the more clockwise of the
  // two lines to end up between them.
  Vector3 bisector = AtHeight(Normalized(back * ahead < kZero ? ahead : back), kZero);
  bisector.RotateZ(halfSine, halfCosine);
  return Arc{corner + bisector.xy() * toCentre, toCentre * halfSine};
}

CushionHit CPoolBoundaryEx::detect_boundary(const Bed& bed, const CPoolBallBase& ball, CDNumber dt) const {
  const CushionHit hit =
      FirstHit(3, [&](int i) { return HitAt(lines_[i].Detect(bed, ball, dt), CushionPart::kFirstLine + i); });
  return hit ? hit : FirstHit(2, [&](int i) { return DetectCorner(bed, ball, dt, i); });
}

CushionHit CPoolBoundaryEx::DetectCorner(const Bed& bed, const CPoolBallBase& ball, CDNumber dt, int corner) const {
  const auto timeTo = [&](const Vector2& centre, CDNumber radius) {
    return TimeOfApproach(ball.position.xy() - centre, ball.velocity.xy(), sqr(radius + bed.radius), dt);
  };
  const Arc arc = ArcOrPoint(corner);
  const CushionHit hit = HitAt(timeTo(arc.centre, arc.radius), CushionPart::kFirstCorner + corner);
  // The first test takes the arc for a full circle. A touch outside the arc's angle, or none at
  // all, leads on to the two ends as bare points, with code 13 for end 0 of corner 1.
  if (IsSharp(corner) || (hit && IsWithinArc(corner, ball.PositionAtContact(hit->time).xy()))) return hit;
  return FirstHit(2, [&](int end) {
    return HitAt(timeTo(ArcEnd(corner, end), kZero), CushionPart::kFirstArcEnd + 2 * corner + end);
  });
}

bool CPoolBoundaryEx::IsWithinArc(int corner, const Vector2& point) const {
  const Vector2& centre = arcs_[corner].centre;
  const Vector2 first = ArcEnd(corner, 0) - centre, last = ArcEnd(corner, 1) - centre, ray = point - centre;
  // The ray lies between the ends when the turns from first to ray and from ray to last both have
  // the sense of the turn from first to last.
  const bool positive = first * last > kZero;
  const int side = IsSameSide(first * ray, positive);
  return side == 0 || (side > 0 && IsSameSide(ray * last, positive) >= 0);
}

std::optional<int> CPoolBoundaryEx::detect_boundary_static(const Bed& bed, const Vector2& point) const {
  if (const auto line = FindLineBeside(bed, lines_, point)) {
    return line->overlaps ? std::optional(line->part) : std::nullopt;
  }
  for (const int corner : {0, 1}) {
    const Arc arc = ArcOrPoint(corner);
    if (dist_p(point, arc.centre) < sqr(arc.radius + bed.radius)) return CushionPart::kFirstCorner + corner;
  }
  return std::nullopt;
}

std::optional<Vector3> CPoolBoundaryEx::NormalAt(int part, const Vector3& centre) const {
  using namespace CushionPart;
  const auto awayFrom = [&](const Vector2& point) { return AtHeight(Normalized(centre.xy() - point), kZero); };
  if (part < kFirstCorner) return AtHeight(lines_[part].normal, kZero);
  if (part < kTop) return awayFrom(ArcOrPoint(part - kFirstCorner).centre);
  // Codes 5 to 10 make this negative and so yield no normal, as this cushion has no top parts.
  const int end = part - kFirstArcEnd;
  if (end >= 0 && end < 4) return awayFrom(ArcEnd(end / 2, end % 2));
  return std::nullopt;
}

CushionOutline CPoolBoundaryEx::Outline() const { return {lines_[0].start, Crossing(0), Crossing(1), lines_[2].end}; }

Vector2 CPoolBoundaryEx::Crossing(int corner) const {
  if (IsSharp(corner)) return ArcEnd(corner, 0);
  const Vector2 &a = lines_[corner].start, &c = lines_[corner + 1].start;
  const Vector2 first = lines_[corner].end - a, second = lines_[corner + 1].end - c;
  const CDNumber xy = first.x * second.y, yx = first.y * second.x;
  const CDNumber determinant = yx - xy;
  // Parallel lines have no single crossing, so the middle of the gap between them stands in.
  if (determinant == kZero) return (lines_[corner].end + c) / kTwo;
  // Both lines are extended until they meet: (0, 0) with direction (1, 0) and (2, 1) with
  // direction (1, 1) give a determinant of -1 and the point (1, 0).
  return {(yx * a.x - xy * c.x + (c.y - a.y) * first.x * second.x) / determinant,
          (xy * a.y - yx * c.y + (c.x - a.x) * first.y * second.y) / -determinant};
}

BoundaryInfoEx CPoolBoundaryEx::DrawingForm(const Bed& bed) const {
  BoundaryInfoEx info = DrawLines(bed, lines_);
  for (std::size_t i = 0; i < arcs_.size(); ++i) {
    info.arcs[i] = {bed.ToView(arcs_[i].centre.x), bed.ToView(arcs_[i].centre.y), bed.ToView(arcs_[i].radius)};
  }
  return info;
}

}  // namespace KQBASE
