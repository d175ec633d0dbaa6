/*
 * Draws the lucky ball and pocket for the next shot. GenerateLuckyEvent collects the balls on the
 * table that the range allows, rolls for a ball and then for a pocket. Unless the cue ball is in
 * hand, the pocket must be makeable with at least one of those balls. The geometry runs in
 * Int64Float, and the draws share the caller's seed, so their order decides what a given seed
 * yields.
 */
#include <algorithm>

#include "rules/nclib/NcRand.h"
#include "rules/stage/logic/HeroDraw.h"
#include "rules/stage/score/CHeroScore.h"
#include "rules/stage/score/Int64Float.h"

namespace HERO_ZONE {
namespace {

constexpr int kCertain = 1000;
constexpr Int64Float kThinnestCut = Int64Float::FromRaw(-32768);       // the cosine of 120 degrees
constexpr Int64Float kFlattestMiddlePot = Int64Float::FromRaw(42126);  // the cosine of 50 degrees

struct Point {
  Int64Float x;
  Int64Float y;

  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  // Each product has to stay below 2^31 in size, or the multiplication wraps.
  Int64Float Dot(Point other) const { return x * other.x + y * other.y; }
  Int64Float Length() const { return Dot(*this).Sqrt(); }
};

Point ToPoint(const auto& position) { return {Int64Float(position.x), Int64Float(position.y)}; }

bool IsInRange(int ball, int range) {
  switch (range) {
    case kLuckyGroups:
      return ball != kEightBall;
    case kLuckySolids:
      return ball < kEightBall;
    case kLuckyStripes:
      return ball > kEightBall;
    case kLuckyBlack:
      return ball == kEightBall;
    case kLuckyAll:
      return true;
    default:
      // Any other range is itself the highest ball number allowed, and one beyond the last ball
      // allows none.
      return range < kPoolBallCount && ball <= range;
  }
}

HeroBallList Candidates(const CPoolBase& table, int range) {
  HeroBallList balls;
  for (int ball = 1; ball < kPoolBallCount; ++ball) {
    if (table.IsBallOnPool(ball) && IsInRange(ball, range)) balls.push_back(ball);
  }
  return balls;
}

// The ghost is where the cue ball's centre must be at contact: one diameter from the ball, on the
// side away from the pocket. A straight shot makes 180 degrees there, so the limit of 120 allows
// cuts of up to 60.
bool IsMakeable(Point cue, Point ball, Point pocket, Int64Float diameter) {
  const Point path = pocket - ball;
  const Int64Float distance = path.Length();
  const Point ghost = ball - Point{path.x / distance * diameter, path.y / distance * diameter};
  const Point toCue = cue - ghost;
  const Point toPocket = pocket - ghost;
  const Int64Float lengths = toCue.Length() * toPocket.Length();
  // With the cue ball already on the ghost there is no angle to test.
  if (lengths != Int64Float() && toCue.Dot(toPocket) / lengths > kThinnestCut) return false;
  const bool isMiddlePocket = pocket.x.Abs() < Int64Float(1);
  // A middle pocket needs a path at least 50 degrees away from the x axis.
  return !isMiddlePocket || path.x.Abs() / distance <= kFlattestMiddlePot;
}

std::vector<int> MakeablePockets(const CPoolBase& table, const HeroBallList& balls, float ballRadius) {
  const Point cue = ToPoint(table.BallPoint(kCueBall));
  const Int64Float diameter = Int64Float(ballRadius) * Int64Float(2);
  std::vector<int> pockets;
  for (int pocket = 0; pocket < kPocketCount; ++pocket) {
    HoleInfo hole;
    const auto makeable = [&](int ball) {
      return IsMakeable(cue, ToPoint(table.BallPoint(ball)), ToPoint(hole), diameter);
    };
    // The hole must be filled in before makeable runs, which reads it by reference.
    if (table.GetHoleInfo(pocket, &hole) && std::ranges::any_of(balls, makeable)) pockets.push_back(pocket);
  }
  return pockets;
}

std::uint8_t DrawOrNone(const std::vector<int>& choices, std::int32_t* seed) {
  return choices.empty() ? HeroLuck::kNone : static_cast<std::uint8_t>(DrawOne(choices, seed));
}

}  // namespace

HeroLuck CHeroScore::GenerateLuckyEvent(const CPoolBase* table, bool cueInHand, float ballRadius, int ballRange,
                                        std::int32_t* seed) const {
  HeroLuck luck;
  const HeroBallList balls = Candidates(*table, ballRange);
  if (balls.empty()) return luck;
  // Chances are per thousand: 250 passes on rolls below 250, and 1000 passes every time.
  if (NCLIB::NcRand(seed) % kCertain < values_.luckyBallChance) luck.ball = DrawOrNone(balls, seed);
  if (NCLIB::NcRand(seed) % kCertain < values_.luckyHoleChance) {
    // A cue ball in hand has no fixed position to judge from, so every pocket is open to the draw.
    luck.pocket = cueInHand ? static_cast<std::uint8_t>(NCLIB::NcRand(seed) % kPocketCount)
                            : DrawOrNone(MakeablePockets(*table, balls, ballRadius), seed);
  }
  return luck;
}

}  // namespace HERO_ZONE
