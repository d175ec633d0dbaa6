/*
 * Finds when, and on which part, a moving ball meets a cushion shaped as a solid block with sharp
 * corners, and which way that part faces the ball. SetBoundary must run first, since it fills the
 * raised corner points and the flat lines that the queries share. A detection yields a time and a
 * part code; NormalAt turns that code into a direction, given the ball's centre at contact.
 */
#include "physics/field/CPoolBoundary.h"

#include "physics/math/Distance.h"

namespace KQBASE {
namespace {

Vector3 PartAlong(const Vector3& vector, const Vector3& unit) { return unit * (vector & unit); }
Vector3 PartAcross(const Vector3& vector, const Vector3& unit) { return vector - PartAlong(vector, unit); }

bool CrossesBand(CDNumber from, CDNumber to, CDNumber low, CDNumber high) {
  // The last two cases catch a ball that jumps the whole band in one step: going from 0.1 to 0.01
  // passes 0.04 to 0.07 with neither end inside.
  return (low <= from && from <= high) || (low <= to && to <= high) || (from < low && to > high) ||
         (to < low && from > high);
}

}  // namespace

void CPoolBoundary::SetBoundary(const CushionOutline& outline, CDNumber top) {
  for (std::size_t i = 0; i < points_.size(); ++i) points_[i] = AtHeight(outline[i], top);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // Turning the direction a quarter clockwise gives the normal: a line towards +x gets (0, -1),
    // which faces the bed for a cushion at y > 0.
    const Vector2 along = outline[i + 1] - outline[i];
    // Normalised in space, which rounds differently from the plane.
    lines_[i] = {outline[i], outline[i + 1], Normalized(Vector3{along.y, -along.x, kZero}).xy()};
  }
}

CushionHit CPoolBoundary::detect_boundary(const Bed& bed, const CPoolBallBase& ball, CDNumber dt) const {
  const CDNumber from = ball.position.z, to = from + ball.velocity.z * dt;
  const CDNumber top = bed.cushionTop, resting = bed.cushionTopPlusRadius;
  const bool isLow = from <= top || to <= top;
  const bool isAtRim = CrossesBand(from, to, top, resting);

  CushionHit hit;
  // The parts are asked in a fixed order and the first to answer wins, so a ball that lands on the
  // top is not tested against the walls. The check for downward speed keeps DetectTop's divisor
  // from being zero.
  if (from >= resting && to <= resting && ball.velocity.z < kZero) hit = DetectTop(bed, ball);
  if (!hit && isLow) hit = FirstHit(3, [&](int i) { return DetectWall(bed, ball, dt, i); });
  if (!hit && isAtRim) hit = FirstHit(3, [&](int i) { return DetectTopEdge(bed, ball, dt, i); });
  if (!hit && isLow) hit = FirstHit(2, [&](int i) { return DetectCorner(bed, ball, dt, i); });
  if (!hit && isAtRim) hit = FirstHit(2, [&](int i) { return DetectTopCorner(bed, ball, dt, i); });
  return hit;
}

CushionHit CPoolBoundary::DetectTop(const Bed& bed, const CPoolBallBase& ball) const {
  const CDNumber time = (bed.cushionTopPlusRadius - ball.position.z) / ball.velocity.z;
  return Encloses(ball.PositionAfter(time).xy()) ? HitAt(time, CushionPart::kTop) : std::nullopt;
}

// A point in line with an edge counts as inside, unless an earlier edge has ruled it out.
bool CPoolBoundary::Encloses(const Vector2& point) const {
  const auto turn = [&](std::size_t i) { return (points_[i].xy() - point) * (points_[(i + 1) % 4].xy() - point); };
  // The first edge sets the turning sense, so the outline may run either way round.
  const bool positive = turn(0) > kZero;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const int side = IsSameSide(turn(i), positive);
    if (side <= 0) return side == 0;
  }
  return true;
}

CushionHit CPoolBoundary::DetectWall(const Bed& bed, const CPoolBallBase& ball, CDNumber dt, int line) const {
  const ContactTime time = lines_[line].Detect(bed, ball, dt);
  // The line test looks from above only, so a ball that passes over the cushion is rejected here
  // by its height.
  const bool isBelowTop = time && ball.PositionAtContact(*time).z <= bed.cushionTop;
  return isBelowTop ? HitAt(time, CushionPart::kFirstLine + line) : std::nullopt;
}

CushionHit CPoolBoundary::DetectTopEdge(const Bed& bed, const CPoolBallBase& ball, CDNumber dt, int line) const {
  const Vector3& start = points_[line];
  const Vector3 edge = points_[line + 1] - start;
  const Vector3 unit = Normalized(edge);
  // Without the parts along the edge, the edge shrinks to a point and only the distance to it
  // matters. The next step then checks that the touch lies between the edge's ends.
  const ContactTime time =
      TimeOfApproach(PartAcross(ball.position - start, unit), PartAcross(ball.velocity, unit), bed.radiusSquared, dt);
  const bool isOnEdge = time && IsWithinSegment(PartAlong(ball.PositionAtContact(*time) - start, unit), edge);
  return isOnEdge ? HitAt(time, CushionPart::kFirstTopEdge + line) : std::nullopt;
}

CushionHit CPoolBoundary::DetectCorner(const Bed& bed, const CPoolBallBase& ball, CDNumber dt, int corner) const {
  const ContactTime time =
      TimeOfApproach(ball.position.xy() - Corner(corner).xy(), ball.velocity.xy(), bed.radiusSquared, dt);
  if (!time) return std::nullopt;
  const CDNumber height = ball.PositionAtContact(*time).z;
  return kZero < height && height <= bed.cushionTop ? HitAt(time, CushionPart::kFirstCorner + corner) : std::nullopt;
}

CushionHit CPoolBoundary::DetectTopCorner(const Bed& bed, const CPoolBallBase& ball, CDNumber dt, int corner) const {
  return HitAt(TimeOfApproach(ball.position - Corner(corner), ball.velocity, bed.radiusSquared, dt),
               CushionPart::kFirstTopCorner + corner);
}

std::optional<int> CPoolBoundary::detect_boundary_static(const Bed& bed, const Vector2& point) const {
  // A point beside a line is settled by that line alone; the corners matter only for a point
  // beside none.
  if (const auto line = FindLineBeside(bed, lines_, point)) {
    return line->overlaps ? std::optional(line->part) : std::nullopt;
  }
  for (const int corner : {0, 1}) {
    if (dist_p(point, Corner(corner).xy()) < bed.radiusSquared) return CushionPart::kFirstCorner + corner;
  }
  return std::nullopt;
}

std::optional<Vector3> CPoolBoundary::NormalAt(int part, const Vector3& centre) const {
  using namespace CushionPart;
  // The comparisons rely on the codes rising in this order. Part 7 leads to points_[1] and
  // points_[2], the upper edge of the face.
  if (part < kFirstCorner) return AtHeight(lines_[part].normal, kZero);
  if (part < kTop) return Normalized(AtHeight(centre.xy() - Corner(part - kFirstCorner).xy(), kZero));
  if (part == kTop) return Vector3{kZero, kZero, kOne};
  if (part < kFirstTopCorner) {
    const Vector3& start = points_[part - kFirstTopEdge];
    return Normalized(PartAcross(centre - start, Normalized(points_[part - kFirstTopEdge + 1] - start)));
  }
  if (part < kFirstArcEnd) return Normalized(centre - Corner(part - kFirstTopCorner));
  return std::nullopt;
}

CushionOutline CPoolBoundary::Outline() const {
  return {points_[0].xy(), points_[1].xy(), points_[2].xy(), points_[3].xy()};
}

BoundaryInfoEx CPoolBoundary::DrawingForm(const Bed& bed) const { return DrawLines(bed, lines_); }

}  // namespace KQBASE
