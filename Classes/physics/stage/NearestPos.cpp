/*
 * Finds a free place for a ball centre that overlaps other balls. Each overlapped ball is a pivot:
 * the centre is first pushed straight off it, and if something blocks that spot, it slides around
 * the pivot from obstacle to obstacle. The candidates from all pivots of a round compete on their
 * distance to the origin. A round without a result makes the balls met on the way the next pivots,
 * and the search ends when no new ones turn up.
 */
#include "physics/stage/NearestPos.h"

#include <algorithm>
#include <bitset>
#include <optional>

#include "physics/contact/Detection.h"
#include "physics/math/Distance.h"

namespace KQBASE {
namespace {

// Obstacles are the four walls, at +x, -x, +y and -y, and then the other balls.
constexpr int kWallCount = 4;
// Both marks are negative, so they end the loop in `Slide`, and `kFree` passed as `skip` matches
// no obstacle.
constexpr int kFree = -1;
constexpr int kOnlyVisited = -2;

using Obstacles = std::bitset<kWallCount + kMaxBallCount>;

enum class Side { Left, Right };

Vector2 Turned(const Vector2& vector, CDNumber cosine, Side side) {
  // The sine comes from the cosine, so rounding such as 1.0001 must not put a negative number
  // under the root.
  cosine = std::clamp(cosine, -kOne, kOne);
  const CDNumber sine = sqrt(1 - sqr(cosine));
  Vector3 turned = AtHeight(vector, kZero);
  turned.RotateZ(side == Side::Left ? sine : -sine, cosine);
  return turned.xy();
}

// Rolls the ball around each ball that it overlaps, the pivots, until it is free. Failing that, the balls met on the
// way become the pivots.
class FreeSpotSearch {
 public:
  FreeSpotSearch(const Bed& bed, const Vector2& origin, std::span<const Vector2> others)
      : bed_(bed),
        origin_(origin),
        others_(others),
        separation_(bed.ClearRadius() + bed.radius),
        walls_{bed.length * kHalf - bed.ClearRadius(), bed.width * kHalf - bed.ClearRadius()} {}

  std::optional<Vector2> Run() {
    for (int ball = kWallCount; ball < ObstacleCount(); ++ball) touched_[ball] = Blocks(ball, origin_);
    for (Obstacles done; !best_ && touched_ != done;) {
      const Obstacles pivots = touched_ & ~done;
      done = touched_;
      for (int ball = kWallCount; ball < ObstacleCount(); ++ball) {
        if (pivots[ball]) TryAround(Centre(ball));
      }
    }
    return best_;
  }

 private:
  int ObstacleCount() const { return kWallCount + static_cast<int>(others_.size()); }
  const Vector2& Centre(int obstacle) const { return others_[static_cast<std::size_t>(obstacle - kWallCount)]; }

  static Vector2 Outward(int wall) {
    const CDNumber sign = wall % 2 == 0 ? kOne : -kOne;
    return wall < 2 ? Vector2{sign, kZero} : Vector2{kZero, sign};
  }
  CDNumber WallDistance(int wall) const { return wall < 2 ? walls_.x : walls_.y; }

  bool Blocks(int obstacle, const Vector2& point) const {
    if (obstacle >= kWallCount) return detect_ball_static(bed_, point, Centre(obstacle));
    return (point & Outward(obstacle)) > WallDistance(obstacle);
  }

  // The first obstacle other than `skip` that blocks the point and has not been visited.
  int GetPosHitIndex(const Vector2& point, int skip, const Obstacles& visited) const {
    int result = kFree;
    for (int obstacle = 0; obstacle < ObstacleCount(); ++obstacle) {
      if (obstacle == skip || !Blocks(obstacle, point)) continue;
      if (!visited[obstacle]) return obstacle;
      result = kOnlyVisited;
    }
    return result;
  }

  void TryAround(const Vector2& pivot) {
    Vector2 away = Normalized(origin_ - pivot);
    // A centre exactly on the pivot has no direction to leave in, so it goes along +x.
    if (away == Vector2{}) away.x = kOne;
    const Vector2 candidate = pivot + away * separation_;
    const int obstacle = GetPosHitIndex(candidate, kFree, {});
    if (obstacle == kFree) return Offer(candidate);
    // The right side is tried only when the left one ended in a free spot; `Offer` then keeps the
    // nearer.
    if (Slide(pivot, obstacle, Side::Left)) Slide(pivot, obstacle, Side::Right);
  }

  // False when the way around the pivot is closed.
  bool Slide(const Vector2& pivot, int obstacle, Side side) {
    Obstacles visited;
    Vector2 candidate;
    // Each pass marks one more obstacle as visited, and `GetPosHitIndex` never returns a visited
    // one, so this ends. The obstacle just touched is skipped, as rounding could make it seem to
    // block.
    while (obstacle >= 0) {
      visited.set(obstacle);
      if (obstacle >= kWallCount) touched_.set(obstacle);
      candidate = obstacle < kWallCount ? AgainstWall(pivot, obstacle, side) : AgainstBall(pivot, obstacle, side);
      obstacle = GetPosHitIndex(candidate, obstacle, visited);
    }
    if (obstacle == kFree) Offer(candidate);
    return obstacle == kFree;
  }

  // The cosine is gap over separation: 1 over 2 turns the outward direction by 60 degrees. The
  // coordinate across the wall is then set exactly, since `Blocks` accepts a centre on the limit
  // but none beyond it.
  Vector2 AgainstWall(const Vector2& pivot, int wall, Side side) const {
    const Vector2 outward = Outward(wall);
    const CDNumber gap = WallDistance(wall) - (pivot & outward);
    const Vector2 point = pivot + Turned(outward, gap / separation_, side) * separation_;
    const Vector2 onWall = outward * WallDistance(wall);
    return wall < 2 ? Vector2{onWall.x, point.y} : Vector2{point.x, onWall.y};
  }

  // Touching both balls makes a triangle with two sides of `separation_` on the base `distance`.
  // With 2 for both, the cosine is 1 / 2, a turn of 60 degrees; the last factor brings `between`
  // to the length `separation_`.
  Vector2 AgainstBall(const Vector2& pivot, int ball, Side side) const {
    const Vector2 between = Centre(ball) - pivot;
    const CDNumber distance = between.abs();
    return pivot + Turned(between, distance * kHalf / separation_, side) * (separation_ / distance);
  }

  void Offer(const Vector2& candidate) {
    if (!best_ || dist_p(origin_, candidate) < dist_p(origin_, *best_)) best_ = candidate;
  }

  const Bed& bed_;
  Vector2 origin_;
  std::span<const Vector2> others_;
  CDNumber separation_;
  Vector2 walls_;
  Obstacles touched_;
  std::optional<Vector2> best_;
};

}  // namespace

void LookForNearestPos(const Bed& bed, Vector3& position, std::span<const Vector2> others) {
  if (const auto spot = FreeSpotSearch(bed, position.xy(), others).Run()) position.SetXy(*spot);
}

}  // namespace KQBASE
