/*
 * Computes squared distances, which need no root, from a point to another or to a segment.
 */
#include "physics/math/Distance.h"

namespace KQBASE {

CDNumber dist_p(const Vector2& p, const Vector2& q) { return sqr(q.x - p.x) + sqr(q.y - p.y); }

CDNumber dist(const Vector2& p, const Vector2& a, const Vector2& b) {
  constexpr CDNumber kNoFoot(-1);
  const Vector2 along = b - a;
  const CDNumber xx = sqr(along.x), yy = sqr(along.y), xy = along.x * along.y;
  const CDNumber lengthSquared = yy + xx;
  if (lengthSquared == kZero) return kNoFoot;
  const Vector2 foot{(yy * a.x + xy * (p.y - a.y) + xx * p.x) / lengthSquared,
                     (xx * a.y + xy * (p.x - a.x) + yy * p.y) / lengthSquared};
  // A segment parallel to an axis leaves differences of 0, which must count as between. From (3,
  // 4) to the segment (0, 0) to (10, 0), the foot is (3, 0) and the result 16.
  const bool isBetween =
      iscontrarysign_or_zero(foot.x - a.x, foot.x - b.x) && iscontrarysign_or_zero(foot.y - a.y, foot.y - b.y);
  return isBetween ? dist_p(foot, p) : kNoFoot;
}

bool iscontrarysign_or_zero(CDNumber u, CDNumber v) {
  return fabs(u) <= kSmall || fabs(v) <= kSmall || (u > kZero) != (v > kZero);
}

}  // namespace KQBASE
