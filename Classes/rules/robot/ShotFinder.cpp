/*
 * Lists the pots that the geometry allows and keeps the parameters, dice and table outline that
 * the search relies on. One shared walk goes through targets, pockets and hot points and hands
 * each open line from ball to pocket to a visitor. The direct and the bank search are such
 * visitors and add the way of the cue ball. Both read the outline that the walk has prepared. A
 * smaller node is the better one, both when a single best is kept and when a list is sorted.
 */
#include "rules/robot/ShotFinder.h"

#include <algorithm>
#include <cmath>

namespace HERO_ZONE {
namespace {

// A cut thinner than about 75 degrees is not worth playing position for.
constexpr float kComfortableCutCosine = -0.26f;

// With `bestOnly` an empty list receives one node, which only a strictly smaller one replaces, so
// the first of two equals stays.
void Collect(std::vector<tacticNode>& nodes, const tacticNode& node, bool bestOnly) {
  if (!bestOnly || nodes.empty())
    nodes.push_back(node);
  else if (node < nodes.front())
    nodes.front() = node;
}

// Tells how far the approach to a middle pocket leans towards the x axis: a ball at (3, 4) from
// the first hot point gives 3 / 5 = 0.6, one straight along y gives 0. A ball on the hot point
// gives 0 as well, which avoids a division by zero.
float MiddleFactor(const TableOutline& outline, const HEROVECTOR3& ball, int pocket) {
  if (!outline.IsMiddleHole(pocket)) return 0;
  const HEROVECTOR3 approach = HEROVECTOR3{ball.x, ball.y} - outline.GetHoleHotPoint(pocket)[0];
  return approach.Length() == 0 ? 0 : std::abs(approach.x) / approach.Length();
}

}  // namespace

AimedShot GetRandomAimerPos(const AIPoolParam& pool, CPoolBase& table, const Dice& dice) {
  const float angle = dice.Between(0, 359) * kRadiansPerDegree;
  const float distance = 0.4f * pool.BallRadius();
  const HEROVECTOR3 cue = BallPosition(table, kCueBall);
  AimedShot shot{{cue.x + std::cos(angle) * distance, cue.y + std::sin(angle) * distance}, {}};
  table.SetAimerPos(shot.aim.x, shot.aim.y);
  shot.record = rules::PackShot(table);
  // A refusal clears only the aim; the record is returned as packed.
  if (!rules::RestoreShot(table, shot.record)) shot.aim = {};
  return shot;
}

ShotFinder::ShotFinder(const AIPoolParam& pool, const Tolerances& tolerances, Dice dice, Dice placeDice)
    : pool_(pool), tolerances_(tolerances), dice_(std::move(dice)), placeDice_(std::move(placeDice)) {
  SetAIParam({});
}

void ShotFinder::SetAIParam(const CHeroAIParam& param) {
  param_ = param;
  param_.RobotIQ = std::clamp<std::int16_t>(param.RobotIQ, 0, CHeroAIParam::kFullRate);
  param_.SmartRate = std::clamp<std::int16_t>(param.SmartRate, 0, CHeroAIParam::kFullRate);
  if (param.MinFoolDegree < 0) {
    // Works on the clamped rate and in tenths of a degree. At rate 0 the integer division gives
    // 50500 / 1000 = 50, so the range is 60 to 70, that is 6 to 7 degrees.
    const int clumsiness = (50500 - 50 * param_.SmartRate) / 1000;
    param_.MinFoolDegree = static_cast<std::int16_t>(clumsiness + 10);
    param_.MaxFoolDegree = static_cast<std::int16_t>(clumsiness + 20);
  } else {
    // A maximum below the minimum is raised to it: 30 and 10 become 30 and 30, a fixed error.
    param_.MaxFoolDegree = std::max(param.MinFoolDegree, param.MaxFoolDegree);
  }
}

void ShotFinder::SetPoolParam(const AIPoolParam& pool) {
  pool_ = pool;
  // The outline depends on the ball radius, so the next TryInit must build it anew. References to
  // the old one end here.
  outline_.reset();
}

const TableOutline& ShotFinder::TryInit(const CPoolBase& table) {
  // The first table seen sets the outline until the next SetPoolParam; tables passed in between
  // are not read.
  if (!outline_) outline_.emplace(table, pool_.BallRadius());
  return *outline_;
}

bool ShotFinder::IsSamePoint(const HEROVECTOR3& a, const HEROVECTOR3& b) const {
  return std::abs(a.x - b.x) < tolerances_.samePoint && std::abs(a.y - b.y) < tolerances_.samePoint;
}

void ShotFinder::SortCandidates(const CPoolBase&, int, std::vector<tacticNode>& nodes) const {
  // The sort is stable, so equal nodes keep the order in which they were collected.
  std::stable_sort(nodes.begin(), nodes.end());
}

std::vector<HEROVECTOR3> ShotFinder::ExtraSpots(const HEROVECTOR3&, const HEROVECTOR3&) const { return {}; }

std::vector<int> ShotFinder::Targets(const CPoolBase& table, int group) const {
  std::vector<int> targets;
  const BallRange range = RangeOf(table, group);
  for (int ball = range.first; ball <= range.last; ++ball)
    if (table.IsBallOnPool(ball) && !IsSpared(group, ball)) targets.push_back(ball);
  return targets;
}

bool ShotFinder::VisitOpenPots(CPoolBase& table, const BallLayout& balls, int group, const PotVisitor& visit) {
  const TableOutline& outline = TryInit(table);
  // The contact point is the cue ball's centre at impact, slightly closer than touching: radius 10
  // and tolerance 0.5 give 19.5 instead of 20.
  const float contactDistance = 2 * pool_.BallRadius() - tolerances_.samePoint;
  for (const int target : Targets(table, group)) {
    const HEROVECTOR3 position = BallPosition(table, target);
    const auto distances = outline.GetHoleDistance(position);
    for (int pocket = 0; pocket < kPocketCount; ++pocket) {
      const tacticNodeBase pot{.target = target,
                               .pocket = pocket,
                               .pocketDistance = distances[pocket],
                               .middleFactor = MiddleFactor(outline, position, pocket)};
      for (const HEROVECTOR3& hotPoint : outline.GetHoleHotPoint(pocket)) {
        const HEROVECTOR3 contact = PointBehind(position, hotPoint, contactDistance);
        // The pot line is tested first, so a visitor has only the cue ball's way to check. A true
        // answer ends the walk for all targets, not just for this pocket.
        if (balls.IsClear(contact, hotPoint, target) && visit({pot, kDirect, contact}, hotPoint)) return true;
      }
    }
  }
  return false;
}

bool ShotFinder::TryGetAimerTactic(CPoolBase& table, int group, std::vector<tacticNode>* nodes, bool bestOnly) {
  const BallLayout balls(table, pool_.BallRadius());
  const HEROVECTOR3 cue = BallPosition(table, kCueBall);
  const bool comfortable = VisitOpenPots(table, balls, group, [&](tacticNode node, const HEROVECTOR3& hotPoint) {
    // `outline_` is set by now, because VisitOpenPots calls TryInit before its first visit.
    if (!balls.IsClear(cue, node.aim, node.target) || outline_->IsHitBound(cue, node.aim) != 0) return false;
    node.cutCosine = CutCosine(node.aim, cue, hotPoint);
    // Without a list the first comfortable pot ends the walk. A 60 degree cut has cosine -0.5 and
    // passes; an 80 degree cut has about -0.17 and does not.
    if (!nodes) return node.cutCosine < kComfortableCutCosine;
    node.CalcView(pool_);
    Collect(*nodes, node, bestOnly);
    return false;
  });
  return nodes ? !nodes->empty() : comfortable;
}

std::vector<tacticNode> ShotFinder::BankCandidates(CPoolBase& table, int group, bool bestOnly) {
  std::vector<tacticNode> nodes;
  const BallLayout balls(table, pool_.BallRadius());
  const HEROVECTOR3 cue = BallPosition(table, kCueBall);
  VisitOpenPots(table, balls, group, [&](const tacticNode& pot, const HEROVECTOR3& hotPoint) {
    const auto banks = outline_->GetReflectionPos(cue, pot.aim);
    for (int reflection = 0; reflection < std::ssize(banks); ++reflection) {
      const auto& [point, usable] = banks[reflection];
      if (!usable || !balls.IsClear(cue, point, pot.target) || !balls.IsClear(point, pot.aim, pot.target)) continue;
      // The node keeps the pot's target and pocket but aims at the cushion point. Its reflection
      // index later decides the axis along which that aim slides. The cut is still measured at the
      // contact point, where the cue ball arrives from the cushion.
      tacticNode node{pot, reflection, point};
      node.cutCosine = CutCosine(pot.aim, point, hotPoint);
      node.CalcView(pool_);
      Collect(nodes, node, bestOnly);
    }
    return false;
  });
  return nodes;
}

}  // namespace HERO_ZONE
