/*
 * Chooses where a cue ball in hand goes and puts it there. Placer walks the ball and pocket pairs
 * in sorted order for a spot that can pot, then for a spot beside or in sight of a ball, and
 * GetAIPutPos falls back on a random place. The target number in the returned placement tells the
 * outcomes apart: a ball number for a pot, a negative number for a mere contact, 0 for a random
 * spot. Trials run against the caller's table, and the chosen spot is written to it last.
 */
#include <algorithm>
#include <cmath>

#include "rules/robot/ShotFinder.h"

namespace HERO_ZONE {
namespace {

constexpr int kPotScanSteps = 40;
constexpr int kSafetyScanSteps = 60;
constexpr int kRingStepDegrees = 6;
constexpr float kCloseGap = 2.1f;  // ball radii between centres

struct Interval {
  float low;
  float high;
};

// The y on the line at `x` from which `target` is cut by at most 60 degrees on its way to `pocket`.
std::optional<Interval> EasyCutInterval(float x, const HEROVECTOR3& target, const HEROVECTOR3& pocket, float limit) {
  // With t = y - target.y, a cut of at most 60 degrees requires square * t * t + linear * t +
  // constant >= 0. For x = -4, target (0, 0) and pocket (3, 0), square is -2.25, linear 0 and
  // constant 108, so t runs from -6.93 to 6.93.
  const float a = x - target.x;
  const float b = pocket.x - target.x;
  const float c = pocket.y - target.y;
  const float u = (b * b + c * c) / 4;
  const float square = c * c - u;
  const float linear = 2 * a * b * c;
  const float constant = a * a * b * b - a * a * u;
  // For spots that run on without end to one side: upward if the pocket lies below the target,
  // else downward. The limit closes the interval and may leave nothing of it.
  const auto beyond = [&](float y1, float y2) -> std::optional<Interval> {
    const Interval open =
        target.y > pocket.y ? Interval{std::max({y1, y2, -limit}), limit} : Interval{-limit, std::min({y1, y2, limit})};
    return open.low <= open.high ? std::optional(open) : std::nullopt;
  };
  if (square == 0 && linear == 0) return constant == 0 ? std::optional(Interval{-limit, limit}) : std::nullopt;
  // Without a square term there is a single edge, so it is passed twice.
  if (square == 0) return beyond(target.y - constant / linear, target.y - constant / linear);

  const auto roots = QuadraticRoots(square, linear, constant);
  if (!roots) return std::nullopt;
  // Squaring also lets in the spots at 60 degrees, which lie on the pocket's side of the target.
  const float y1 = target.y + (*roots)[0];
  const float y2 = target.y + (*roots)[1];
  const bool firstIsBehind = CutCosine(target, {x, y1}, pocket) < 0;
  const bool secondIsBehind = CutCosine(target, {x, y2}, pocket) < 0;
  // Two edges behind the target enclose a finite stretch. If only one is behind, the other belongs
  // to the mirrored cone on the pocket's side, and the stretch is open at one end.
  if (firstIsBehind && secondIsBehind) return Interval{std::min(y1, y2), std::max(y1, y2)};
  return firstIsBehind || secondIsBehind ? beyond(y1, y2) : std::nullopt;
}

// steps + 1 spots on the line at `x`, from the interval's middle outward.
std::vector<HEROVECTOR3> SpotsFromMiddle(float x, const Interval& interval, int steps) {
  std::vector<HEROVECTOR3> spots;
  for (const float y : ScanFromMiddle(interval.low, interval.high, steps)) spots.push_back({x, y});
  return spots;
}

}  // namespace

// One search for the place of a cue ball in hand.
class ShotFinder::Placer {
 public:
  Placer(ShotFinder& finder, CPoolBase& table, int group, bool anywhere)
      : finder_(finder),
        table_(table),
        group_(group),
        anywhere_(anywhere),
        outline_(finder.TryInit(table)),
        radius_(finder.pool_.BallRadius()),
        balls_(table, radius_),
        area_(finder.Area()) {}

  std::optional<CuePlacement> Run() {
    if (const auto pot = ForPot()) return pot;
    return anywhere_ ? BesideAnyBall() : ForSafety();
  }

 private:
  // The first candidate with an open spot wins. The close spot behind a target is only remembered,
  // because its path is not checked, so a later candidate with an open spot still goes ahead of
  // it.
  std::optional<CuePlacement> ForPot() {
    std::optional<CuePlacement> fallback;
    for (const tacticNode& pot : Candidates()) {
      const HEROVECTOR3& target = pot.aim;
      const HEROVECTOR3& pocket = outline_.PocketCentre(pot.pocket);
      if ((target - pocket).Length() <= finder_.tolerances_.minBehindDistance) continue;
      const auto at = [&](const HEROVECTOR3& spot) {
        return CuePlacement{{pot.target, pot.pocket, spot.x, spot.y}, target};
      };
      if (const auto spot = PotSpot(pot.target, target, pocket)) return at(*spot);
      const HEROVECTOR3 close = PointBehind(target, pocket, kCloseGap * radius_);
      if (!fallback && !IsPlayedFromLine(target) && TryPlace(close)) fallback = at(close);
    }
    return fallback;
  }

  // The nodes' aims are their targets' centres.
  std::vector<tacticNode> Candidates() const {
    std::vector<tacticNode> nodes;
    for (const int ball : finder_.Targets(table_, group_)) {
      const HEROVECTOR3 target = BallPosition(table_, ball);
      for (int pocket = 0; pocket < kPocketCount; ++pocket) {
        const HEROVECTOR3& centre = outline_.PocketCentre(pocket);
        if (!balls_.IsClear(target, centre, ball) || !IsPlayable(target, pocket)) continue;
        nodes.push_back(
            {{.target = ball, .pocket = pocket, .pocketDistance = (target - centre).Length()}, kDirect, target});
        // The cue ball has no place yet, so cutCosine keeps its -1 and middleFactor its 0, and the
        // cost comes down to the pocket distance.
        nodes.back().CalcView(finder_.pool_);
      }
    }
    finder_.SortCandidates(table_, group_, nodes);
    return nodes;
  }

  bool IsPlayable(const HEROVECTOR3& target, int pocket) const {
    const HEROVECTOR3& centre = outline_.PocketCentre(pocket);
    // From the line, only the corner pockets at the far end count; those at the near end have an x
    // below -1.
    if (!outline_.IsMiddleHole(pocket)) return !IsPlayedFromLine(target) || centre.x >= -1;
    // A middle pocket must be met more across the table than along it: a target 4 away in x but
    // only 3 in y is dropped.
    if (std::abs(target.y - centre.y) < std::abs(target.x - centre.x)) return false;
    // This is the end of the line on the side away from the pocket. A cue ball there must cut the
    // target by no more than 60 degrees, whose cosine here is -0.5.
    const HEROVECTOR3 farCorner{area_.lineX, std::copysign(area_.sideLimit, -centre.y)};
    return !IsPlayedFromLine(target) || CutCosine(target, farCorner, centre) <= -0.5f;
  }

  std::optional<HEROVECTOR3> PotSpot(int ball, const HEROVECTOR3& target, const HEROVECTOR3& pocket) {
    // The cue ball's centre at the moment it touches the target for this pocket. Spots from the
    // line may come in at an angle, so their path is checked up to here and not to the target's
    // centre.
    const HEROVECTOR3 contact = PointBehind(target, pocket, 2 * radius_);
    const auto spot = IsPlayedFromLine(target) ? FirstOpenSpot(SpotsOnLine(target, pocket), contact, ball)
                                               : FirstOpenSpot(SpotsBehind(target, pocket), target, ball);
    return spot ? spot : FirstOpenSpot(finder_.ExtraSpots(target, pocket), contact, ball);
  }

  std::vector<HEROVECTOR3> SpotsOnLine(const HEROVECTOR3& target, const HEROVECTOR3& pocket) const {
    const auto interval = EasyCutInterval(LineFor(target), target, pocket, area_.sideLimit);
    return interval ? SpotsFromMiddle(LineFor(target), *interval, kPotScanSteps) : std::vector<HEROVECTOR3>{};
  }

  std::vector<HEROVECTOR3> SpotsBehind(const HEROVECTOR3& target, const HEROVECTOR3& pocket) const {
    // Farthest first, so the tighter spots serve only when the longer run is blocked.
    return {PointBehind(target, pocket, 4 * radius_), PointBehind(target, pocket, 3 * radius_),
            PointBehind(target, pocket, 2.5f * radius_)};
  }

  std::optional<HEROVECTOR3> FirstOpenSpot(const std::vector<HEROVECTOR3>& spots, const HEROVECTOR3& goal, int ball) {
    for (const HEROVECTOR3& spot : spots)
      if (TryPlace(spot) && balls_.IsClear(spot, goal, ball)) return spot;
    return std::nullopt;
  }

  std::optional<CuePlacement> BesideAnyBall() {
    for (const int ball : finder_.Targets(table_, group_)) {
      const HEROVECTOR3 target = BallPosition(table_, ball);
      if (const auto spot = SpotBeside(target)) return CuePlacement{{-1, -1, spot->x, spot->y}, target};
    }
    return std::nullopt;
  }

  // A ball inside the area is best, then the first one that can be seen from the line; a spared ball is the last
  // resort.
  std::optional<CuePlacement> ForSafety() {
    // A result can be replaced until a ball that is not spared has a spot, and after that only by
    // a ball inside the area. If unspared balls 1 and 2 need the line and 3 does not, 1 is found,
    // 2 is skipped, and 3 replaces 1 and ends the loop once it has a spot.
    std::optional<CuePlacement> found;
    bool settled = false;
    const BallRange range = finder_.RangeOf(table_, group_);
    for (int ball = range.first; ball <= range.last; ++ball) {
      const bool spared = finder_.IsSpared(group_, ball);
      if (!table_.IsBallOnPool(ball) || (spared && found)) continue;
      const HEROVECTOR3 target = BallPosition(table_, ball);
      const bool fromLine = IsPlayedFromLine(target);
      if (fromLine && settled) continue;
      const auto spot = fromLine ? SpotSeeing(ball, target) : SpotBeside(target);
      if (!spot) continue;
      found = CuePlacement{{-ball, -1, spot->x, spot->y}, target};
      settled = !spared;
      if (settled && !fromLine) break;
    }
    return found;
  }

  std::optional<HEROVECTOR3> SpotSeeing(int ball, const HEROVECTOR3& target) {
    for (const auto& spot : SpotsFromMiddle(LineFor(target), {-area_.sideLimit, area_.sideLimit}, kSafetyScanSteps))
      if (TryPlace(spot) && balls_.FindThinLine(spot, ball, target, finder_.ThinLineReach())) return spot;
    return std::nullopt;
  }

  std::optional<HEROVECTOR3> SpotBeside(const HEROVECTOR3& target) {
    // The ring starts on the side of lower x and leaves a gap of a tenth of a radius between the
    // balls. At 6 degrees a step, 60 spots are tried.
    for (int degrees = 0; degrees < 360; degrees += kRingStepDegrees) {
      const HEROVECTOR3 spot = Turned({target.x - kCloseGap * radius_, target.y}, target, static_cast<float>(degrees));
      if (TryPlace(spot)) return spot;
    }
    return std::nullopt;
  }

  bool IsPlayedFromLine(const HEROVECTOR3& target) const { return !anywhere_ && target.x >= area_.frontX; }
  // The spot stays at least 4 radii behind the target even when that is behind the line: with
  // radius 1 and the line at -10, a target at -8 gives -12, one at 0 gives -10.
  float LineFor(const HEROVECTOR3& target) const { return std::min(target.x - 4 * radius_, area_.lineX); }
  bool TryPlace(const HEROVECTOR3& spot) { return rules::TryPlaceCueBall(table_, spot.x, spot.y, anywhere_); }

  ShotFinder& finder_;
  CPoolBase& table_;
  const int group_;
  const bool anywhere_;
  const TableOutline& outline_;
  // The constructor builds balls_ from this value, so it has to stay declared ahead of balls_.
  const float radius_;
  const BallLayout balls_;
  const PlacementArea area_;
};

CuePlacement ShotFinder::GetAIPutPos(CPoolBase& table, int group, bool anywhere) {
  if (const auto placement = Placer(*this, table, group, anywhere).Run()) {
    // The search may have tried other spots after the one it returns, as when ForPot keeps a
    // fallback and goes on.
    table.SetBallPos(kCueBall, placement->spot.x, placement->spot.y);
    return *placement;
  }
  const HEROVECTOR3 spot = PlaceAtRandom(table, anywhere);
  return {{0, -1, spot.x, spot.y}, {}};
}

}  // namespace HERO_ZONE
