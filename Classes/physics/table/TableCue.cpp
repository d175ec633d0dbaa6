#include "physics/table/Table.h"

namespace KQBASE {

void Table::GetAimerPos(ViewPosition* out) const {
  (*out)[0] = field_.ToView(cue_.aim.x);
  (*out)[1] = field_.ToView(cue_.aim.y);
  (*out)[2] = 0;
}

void Table::SetAimerPos(float x, float y) { cue_.aim = AtHeight(field_.FromView({x, y}), kZero); }

void Table::InitCueHit() {
  cue_.elevation = kZero;
  cue_.hitPoint = {};
}

bool Table::NextHitPercent() {
  cue_.phase = (cue_.phase + 1) % PoolHitParams::kPhaseCount;
  return cue_.phase == 0;
}

bool Table::SetHitPoint(float a, float b) {
  const Vector2 hitPoint{CDNumber(a), CDNumber(b)};
  if (!PoolHitParams::IsValidHitPoint(hitPoint)) return false;
  cue_.hitPoint = hitPoint;
  return true;
}

void Table::GetHitPoint(float* a, float* b) const {
  *a = GetFloat(cue_.hitPoint.x);
  *b = GetFloat(cue_.hitPoint.y);
}

bool Table::SetUpperAngle(float elevation) {
  if (!PoolHitParams::IsValidElevation(CDNumber(elevation))) return false;
  cue_.elevation = elevation;
  return true;
}

bool Table::DoCueHit(float power) {
  const HitParamSp sp{.powerFactor = power};
  return DoCueHitSp(&sp);
}

bool Table::DoCueHitSp(const HitParamSp* sp) {
  if (!IsBallOnPool(kCueBall) || !cue_.PreCueHit(field_, balls_[kCueBall], sp)) return false;
  SetMoving(kCueBall);
  for (CPoolBall& ball : OwnBalls()) ball.hasMetCushion = false;
  ClearSummary();
  pocketedInShot_.clear();
  if (CPoolStage* stage = GetPoolStage()) stage->TrySetMovingTest();
  return true;
}

}  // namespace KQBASE
