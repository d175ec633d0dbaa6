#include "physics/table/PoolHitParams.h"

#include <algorithm>
#include <cmath>

#include "physics/contact/Response.h"

namespace KQBASE {
namespace {

constexpr int kLastPhase = PoolHitParams::kPhaseCount - 1;
constexpr int kPeakPhase = kLastPhase / 2;
constexpr int kPowerLevels = 130;
constexpr CDNumber kRightAngle(1.5707964F);

// Where the tip meets the ball, on the unit sphere. `heading` is the unit direction of the shot.
Vector3 TipContact(const Vector2& hitPoint, const Vector3& heading) {
  Vector3 contact{sqrt(1 - sqr(hitPoint.x) - sqr(hitPoint.y)), hitPoint.x, hitPoint.y};
  contact.RotateZ(-heading.y, -heading.x);
  return contact;
}

// An elastic hit by a cue of three times the ball's mass. The further off centre, the more of it goes into spin.
Vector3 LaunchVelocity(const Vector3& contact, const Vector3& cueDirection, CDNumber cueSpeed) {
  const Vector3 lever = contact * cueDirection;
  return cueDirection * cueSpeed * kTwo / (1 + 2.5F * (lever & lever) + 1 / CDNumber(3));
}

// A ball that is struck down into the bed keeps at least a quarter of its speed along it.
void BounceOffBed(const Bed& bed, CPoolBallBase& ball) {
  const Vector2 least = ball.velocity.xy() * kQuarter;
  hit_slate(bed, ball);
  if ((least & (ball.velocity.xy() - least)) <= kZero) ball.velocity.SetXy(least);
}

}  // namespace

bool PoolHitParams::IsValidElevation(CDNumber elevation) { return elevation >= kZero && elevation < kRightAngle; }

bool PoolHitParams::IsValidHitPoint(const Vector2& hitPoint) { return (hitPoint & hitPoint) < kOne; }

bool PoolHitParams::IsValid(const Bed& bed) const {
  const Vector2 reach = bed.bound * CDNumber(1.5F);
  return fabs(aim.x) < reach.x && fabs(aim.y) < reach.y && aim.z == kZero && phase < kPhaseCount &&
         IsValidElevation(elevation) && IsValidHitPoint(hitPoint);
}

CDNumber PoolHitParams::GetHitPercentInternal() const {
  const int level = kPeakPhase + 1 - std::abs(static_cast<int>(phase) - kPeakPhase);
  return std::min(level, kPowerLevels) / CDNumber(kPowerLevels);
}

void PoolHitParams::SetHitPercent(float power) {
  const int level = GetInt(kPowerLevels * CDNumber(std::fabs(static_cast<double>(power))) + CDNumber(0.1F));
  const int rising = std::clamp(level - 1, 0, kPeakPhase);
  phase = static_cast<std::uint32_t>(power < 0 ? kLastPhase - rising : rising);
}

bool PoolHitParams::PreCueHit(const Bed& bed, CPoolBallBase& ball, const HitParamSp* sp) const {
  Vector3 heading = AtHeight(aim.xy() - ball.position.xy(), kZero);
  if (!heading.IsNonZero()) return false;
  heading.Normalize();

  const HitParamSp cue = sp ? *sp : HitParamSp{};
  const Vector3 contact = TipContact(hitPoint, heading);
  const Vector3 cueDirection = AtHeight(heading.xy() * cos(elevation), -sin(elevation));
  const CDNumber cueSpeed = cue.powerFactor * bed.tuning.cueSpeed * GetHitPercentInternal();
  ball.velocity = LaunchVelocity(contact, cueDirection, cueSpeed);
  ball.spin = -bed.spinFactor * (contact * ball.velocity) * bed.tuning.cueSpinGain * CDNumber(cue.spinFactor);

  if (ball.velocity.z < kZero) BounceOffBed(bed, ball);
  if (cue.flatLaunch || bed.tuning.launchesFlat) ball.velocity.z = kZero;
  return true;
}

}  // namespace KQBASE
