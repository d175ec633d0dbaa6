/*
 * Turns a trial shot into the strokes of the aim guide, and holds the small sums for turning the
 * aim and the cue. `LayOutAimGuide` always lays the stroke to the first contact, adds the cushion
 * path if the scene asks for it, and then the contact lines if a ball is met. Nothing here draws
 * or keeps state: the results follow from the arguments alone. A stroke left empty is one not to
 * be shown.
 */
#include "desk/aim/AimRules.h"

#include "framework/config/GameConfig.h"

using engine::Vec2;

namespace {

constexpr std::size_t kDeflection = 3;
constexpr std::size_t kObjectLine = 4;
constexpr float kShortDeflection = 20;

// From `inset` points along the way.
AimSegment Towards(Vec2 from, Vec2 to, float inset, float length) {
  // Callers subtract ball radii from the length, which falls below 0 when balls nearly touch,
  // hence the clamp.
  return {from + (to - from).Normalized() * inset, PoolBaseEx::GetRotationWith(to, from), std::max(length, 0.0F)};
}

AimSegment ToFirstContact(const PoolBaseEx::AimTrial& trial, const AimScene& scene, bool endsAtGhost) {
  // The stroke starts at the cue ball's edge. With the aim point 100 away and a radius of 10 it is
  // 80 long and stops at the ghost ball's edge, or 90 long and runs to the point itself.
  const float length = scene.cueBall.DistanceTo(trial.aimPoint) - scene.ballRadius * (endsAtGhost ? 2.0F : 1.0F);
  AimSegment segment = Towards(scene.cueBall, trial.aimPoint, scene.ballRadius, length);
  // A contact right at the cue ball gives no direction to speak of.
  if (std::abs(std::remainder(segment.rotation - scene.armRotation, 360.0F)) >= 1) segment.rotation = scene.armRotation;
  return segment;
}

void AddPath(AimSegments& segments, const std::vector<Vec2>& path, float ballRadius) {
  // The bound keeps slot 4 free for the struck ball. Three path points fill slots 1 and 2, and
  // only the last leg is cut short, at the ghost ball's edge.
  for (std::size_t i = 1; i < std::min(path.size(), kObjectLine); ++i) {
    const float ghost = i + 1 == path.size() ? ballRadius : 0;
    segments[i] = Towards(path[i - 1], path[i], 0, path[i - 1].DistanceTo(path[i]) - ghost);
  }
}

void AddContactLines(AimSegments& segments, const PoolBaseEx::AimTrial& trial, const AimScene& scene) {
  const float factor = static_cast<float>(scene.lengthPercent) / 100;
  // With two or more path points the cue ball's way is already drawn. Otherwise a short way on is
  // shown at a smaller share: at 100 %, 10 points give 2 and 50 give 20.
  if (trial.aimPath.size() < 2) {
    const float wayOn = trial.aimPoint.DistanceTo(trial.cueLineEnd);
    const float share = wayOn < kShortDeflection ? 0.2F : 0.4F;
    segments[kDeflection] = Towards(trial.aimPoint, trial.cueLineEnd, scene.ballRadius, wayOn * share * factor);
  }
  const float length = scene.struckBall.DistanceTo(trial.targetLineEnd) / 2 * factor;
  segments[kObjectLine] = Towards(scene.struckBall, trial.targetLineEnd, scene.ballRadius, length);
}

}  // namespace

float CueSpeedFactor(CueSpeed speed) { return speed == CueSpeed::Fast ? 2 : speed == CueSpeed::Slow ? 0.5F : 1; }

float SignedAngle(Vec2 from, Vec2 to) { return std::atan2(from.Cross(to), from.Dot(to)); }

unsigned DampAimLength(unsigned percent) {
  constexpr unsigned kKnee = 525;
  // 625 gives 525 + 100 / 5 = 545.
  return percent > kKnee ? kKnee + (percent - kKnee) / 5 : percent;
}

float ArmTurnSeconds(float fromDegrees, float toDegrees) {
  // A full turn takes one second, a quarter 0.25, and less than 3.6 degrees counts as no turn.
  const float seconds = std::min(std::abs(fromDegrees - toDegrees) / 360, 1.0F);
  return seconds < 0.01F ? 0 : seconds;
}

AimSegments LayOutAimGuide(const PoolBaseEx::AimTrial& trial, const AimScene& scene) {
  AimSegments segments;
  segments[0] = ToFirstContact(trial, scene, !scene.path || trial.aimPath.size() < 2);
  if (scene.path) AddPath(segments, trial.aimPath, scene.ballRadius);
  if (scene.contactLines && scene.lengthPercent != 0 && trial.hitBallIndex != PoolBaseEx::kNoBall) {
    AddContactLines(segments, trial, scene);
  }
  return segments;
}
