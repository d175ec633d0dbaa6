/*
 * Rates candidate shots by cost and keeps the best near miss of a search. The lower the cost, the
 * earlier a node sorts.
 */
#include "rules/robot/Tactics.h"

namespace HERO_ZONE {
namespace {

// From here on a middle pocket is approached too flatly to be worth much.
constexpr float kFlatMiddleFactor = 0.82f;

tacticNodeBackOff::Level LevelOf(TryVerdict verdict) {
  switch (verdict) {
    case TryVerdict::Foul:
    case TryVerdict::Success:
      return tacticNodeBackOff::kEmpty;
    case TryVerdict::NoSuccess:
      return tacticNodeBackOff::kLegalHit;
    case TryVerdict::WrongPocket:
      return tacticNodeBackOff::kOtherPocket;
    default:
      return tacticNodeBackOff::kOtherBall;
  }
}

}  // namespace

void tacticNodeBase::CalcView(const AIPoolParam& pool) {
  const float halfDiagonal = pool.Diagonal() * 0.5f;
  // A straight shot adds nothing, a 60 degree cut a quarter of the diagonal.
  cost = pocketDistance + (1 + cutCosine) * halfDiagonal;
  // At the threshold the surcharge is already one full half diagonal, as 0.82 + 0.18 = 1.
  if (middleFactor >= kFlatMiddleFactor) cost += (middleFactor + 0.18f) * halfDiagonal;
}

void tacticNode::Clear() {
  static_cast<tacticNodeBase&>(*this) = {.cutCosine = 1, .middleFactor = 1};
  aim = {};
}

void tacticNodeBackOff::Consider(const tacticNode& node, TryVerdict verdict) {
  // On equal levels the earlier node stays.
  if (LevelOf(verdict) <= level) return;
  static_cast<tacticNode&>(*this) = node;
  level = LevelOf(verdict);
}

}  // namespace HERO_ZONE
