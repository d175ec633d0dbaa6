/*
 * Refines a node's aim by trial, putting one aim after another to the table's predictions until
 * one pots or hits as wanted. Direct shots turn the aim about the target ball and bank shots slide
 * it along the cushion, both through the same widening sweep. The same two movements also make the
 * deliberate errors of a fool's shot. Nodes are changed in place, and a sweep that finds nothing
 * leaves an untried aim behind, so the result must be checked before the aim is used.
 */
#include <algorithm>

#include "rules/robot/ShotFinder.h"

namespace HERO_ZONE {
namespace {

// The 60 tries are the node's own aim, 1 to 29 degrees on both sides, and 30 on the first side.
constexpr int kTurnAttempts = 60;
constexpr int kSlideAttempts = 50;
constexpr float kSlideStep = 0.07903f;
constexpr float kMiddlePocketMercyDegrees = 2;

// Reflections 0 and 1 slide along x, the others along y. `steps` may be negative or fractional; 2
// steps move the point by about 0.158.
HEROVECTOR3 SlidAlongCushion(const tacticNode& node, float steps) {
  HEROVECTOR3 point = node.aim;
  (node.reflection < 2 ? point.x : point.y) += steps * kSlideStep;
  return point;
}

// The aims tried for a node: its own first, then ever farther off on alternating sides.
class AimSweep {
 public:
  // Turning about the target keeps the aim's distance from it, so only the cut changes.
  static AimSweep Turning(CPoolBase& table, const tacticNode& node) {
    return {node, BallPosition(table, node.target), kTurnAttempts};
  }
  static AimSweep Sliding(const tacticNode& node) { return {node, std::nullopt, kSlideAttempts}; }

  // Leaves the first aim that `works` in `node`.
  bool Find(tacticNode& node, const auto& works) const {
    for (int attempt = 0; attempt < attempts_; ++attempt) {
      // `works` takes no argument and reads the aim from `node`, so it must refer to the very
      // object passed in here.
      if (works()) return true;
      const auto step = static_cast<float>(AlternatingStep(attempt));
      // Each aim starts from the saved node. Applied to the previous try, the steps +1, -1, +2, -2
      // would add up to +1, 0, +2, 0.
      node.aim = pivot_ ? Turned(start_.aim, *pivot_, step) : SlidAlongCushion(start_, step);
    }
    return false;
  }

 private:
  AimSweep(const tacticNode& start, std::optional<HEROVECTOR3> pivot, int attempts)
      : start_(start), pivot_(pivot), attempts_(attempts) {}

  tacticNode start_;
  std::optional<HEROVECTOR3> pivot_;
  int attempts_;
};

bool SweepForPot(const ShotFinder& finder, const ShotContext& shot, const AimSweep& sweep, tacticNode& node,
                 tacticNodeBackOff* backOff) {
  tacticNodeBackOff own;
  const bool potted = sweep.Find(node, [&] {
    const TryVerdict verdict = finder.TryTestHit(shot, {node.target, node.pocket, node.aim.x, node.aim.y});
    (backOff ? *backOff : own).Consider(node, verdict);
    return verdict == TryVerdict::Success;
  });
  // When the caller passes a back-off, `own` is never fed, so only a true pot counts and near
  // misses are left to the caller.
  if (potted || own.level < tacticNodeBackOff::kOtherBall) return potted;
  // The sweep has moved past the near miss, so the remembered node is put back.
  node = own;
  return true;
}

}  // namespace

bool ShotFinder::AdjustTestData(const ShotContext& shot, tacticNode& node, tacticNodeBackOff* backOff) const {
  return SweepForPot(*this, shot, AimSweep::Turning(shot.table, node), node, backOff);
}

bool ShotFinder::AdjustTestDataRF(const ShotContext& shot, tacticNode& node, tacticNodeBackOff* backOff) const {
  return SweepForPot(*this, shot, AimSweep::Sliding(node), node, backOff);
}

bool ShotFinder::AdjustHitData(const ShotContext& shot, tacticNode& node) const {
  return AimSweep::Turning(shot.table, node).Find(node, [&] {
    return TryTestColl(shot, node.aim, node.target, false);
  });
}

bool ShotFinder::AdjustHitDataRF(const ShotContext& shot, tacticNode& node) const {
  return AimSweep::Sliding(node).Find(node, [&] { return TryTestColl(shot, node.aim, node.target, true); });
}

float ShotFinder::GetRandDegree(int smartRate) const {
  if (smartRate == CHeroAIParam::kFullRate) return 0;
  const bool fixed = param_.MinFoolDegree == param_.MaxFoolDegree;
  // The bounds are tenths of a degree: 60 becomes 6 degrees. Equal bounds need no draw.
  return (fixed ? param_.MinFoolDegree : dice_.Between(param_.MinFoolDegree, param_.MaxFoolDegree)) * 0.1f;
}

float ShotFinder::FoolError(const CPoolBase& table, int pocket) {
  const float error = GetRandDegree(param_.SmartRate);
  // On a middle pocket 3.5 degrees become 1.5, and 1.2 become 0 rather than a negative error.
  return TryInit(table).IsMiddleHole(pocket) ? std::max(error - kMiddlePocketMercyDegrees, 0.0f) : error;
}

void ShotFinder::AvoidCueBall(CPoolBase& table, tacticNode& node) const {
  if (IsSamePoint(node.aim, BallPosition(table, kCueBall))) node.aim = GetRandomAimerPos(pool_, table, dice_).aim;
}

// The error shrinks until the shot still hits its target: a fool misses the pot but does not foul.
void ShotFinder::AdjustFoolData(const ShotContext& shot, tacticNode& node) {
  const float firstSide = dice_.Below(2) == 0 ? -1.0f : 1.0f;
  const HEROVECTOR3 cue = BallPosition(shot.table, kCueBall);
  const HEROVECTOR3 target = BallPosition(shot.table, node.target);
  // From 2.5 the errors tried are 2.5, 1.5 and 0.5, each on both sides, so the error never turns
  // negative. If none hits, the node keeps the aim it came with.
  for (float error = FoolError(shot.table, node.pocket);; error -= 1) {
    for (const float side : {firstSide, -firstSide}) {
      const HEROVECTOR3 aim = Turned(node.aim, target, side * error);
      if (IsSamePoint(aim, cue) || !TryTestColl(shot, aim, node.target, false)) continue;
      node.aim = aim;
      return;
    }
    if (error <= 1) break;
  }
  AvoidCueBall(shot.table, node);
}

void ShotFinder::AdjustFoolDataRF(CPoolBase& table, tacticNode& node) {
  const float error = FoolError(table, node.pocket);
  // The error counts slide steps here, not degrees: 6 moves the point by about 0.47.
  node.aim = SlidAlongCushion(node, dice_.Below(2) == 1 ? error : -error);
  AvoidCueBall(table, node);
}

std::optional<HEROVECTOR3> ShotFinder::AdjustAimerPos(const ShotContext& shot, int target, int pocket,
                                                      const HEROVECTOR3& aim) {
  if (!shot.table.IsBallOnPool(target)) return std::nullopt;
  // The sweep turns its start about the target, so the given aim is first replaced by the contact
  // point on the cue ball's side. A line that misses the circle gives no aim.
  const auto contact = NearIntersection(BallPosition(shot.table, kCueBall), aim, BallPosition(shot.table, target),
                                        2 * pool_.BallRadius() - 0.1f);
  if (!contact) return std::nullopt;
  tacticNode node{{.target = target, .pocket = pocket}, kDirect, *contact};
  return AdjustTestData(shot, node, nullptr) ? std::optional(node.aim) : std::nullopt;
}

}  // namespace HERO_ZONE
