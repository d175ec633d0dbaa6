/*
 * Supplies ShotFinder with the rules of the 16-ball table: which balls a group may aim at, which
 * count as scoring, what group follows a pot and where the cue ball may be placed.
 */
#include "rules/robot/CHeroRobotAI.h"

namespace HERO_ZONE {

CHeroRobotAI::CHeroRobotAI(Dice dice)
    : ShotFinder({}, {.samePoint = 0.00001f, .minBehindDistance = 0.07903f, .thinLineInset = 0.1f}, std::move(dice),
                 Dice::System()) {}

ShotFinder::BallRange CHeroRobotAI::RangeOf(const CPoolBase& table, int group) const {
  if (group == kAnyBall || group == kNoRule) return {1, rules::kLastStripe};
  // A group with none of its balls left on the table falls through to the eight ball alone.
  const BallRange own = group == kSolids ? BallRange{1, kEightBall - 1} : BallRange{kEightBall + 1, rules::kLastStripe};
  const bool hasGroup = group == kSolids || group == kStripes;
  return hasGroup && rules::CountOnTable(table, own.first, own.last) > 0 ? own : BallRange{kEightBall, kEightBall};
}

// The eight ball lies in each of these ranges: solids run from 1 up to it, stripes from it to the
// last stripe.
ShotFinder::BallRange CHeroRobotAI::ScoringRangeOf(int group) const {
  return {group == kStripes || group == kBlackOnly ? kEightBall : 1,
          group == kSolids || group == kBlackOnly ? kEightBall : rules::kLastStripe};
}

bool CHeroRobotAI::IsSpared(int group, int ball) const { return group == kAnyBall && ball == kEightBall; }

std::optional<int> CHeroRobotAI::GroupAfterPot(const CPoolBase& after, int group) const {
  const CPoolInfo& shot = *after.GetPoolInfo();
  if (shot.blackPocketed) return std::nullopt;
  if (group != kAnyBall) return group;
  // On an open table the first ball pocketed settles the group.
  return shot.firstPocketed < kEightBall ? kSolids : kStripes;
}

ShotFinder::PlacementArea CHeroRobotAI::Area() const {
  const AIPoolParam& pool = GetPoolParam();
  return {
      .lineX = pool.HeadLine(), .sideLimit = pool.SideLimit(), .frontX = pool.HeadLine() - 2.1f * pool.BallRadius()};
}

HEROVECTOR3 CHeroRobotAI::PlaceAtRandom(CPoolBase& table, bool anywhere) const {
  const AIPoolParam& pool = GetPoolParam();
  // Without `anywhere` the draw stops short of the head side's limit: a length of 100 gives -25.
  // Coordinates are drawn in whole stage units and then scaled to view units.
  const int lastX = anywhere ? pool.ReachX() : -static_cast<int>((pool.length + 3) * 0.25f);
  HEROVECTOR3 spot;
  do {
    spot.x = GetPlaceDice().Between(-pool.ReachX(), lastX) * pool.scale;
    spot.y = GetPlaceDice().Between(-pool.ReachY(), pool.ReachY()) * pool.scale;
  } while (!rules::TryPlaceCueBall(table, spot.x, spot.y, anywhere));
  return spot;
}

}  // namespace HERO_ZONE
