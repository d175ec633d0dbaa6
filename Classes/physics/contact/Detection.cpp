/*
 * Turns ball and pocket contacts into a point nearing a sphere or circle, for the shared solvers
 * to time; the bed needs just one division. An empty result means no contact within the step. The
 * static tests compare squared distances at a single moment, and the bed test uses them to refuse
 * landings inside a pocket.
 */
#include "physics/contact/Detection.h"

#include <algorithm>

#include "physics/math/Distance.h"

namespace KQBASE {
namespace {

// Going backwards, the rim behind a point inside the circle is met at a negative time. Its negation is the way out.
ContactTime TimeToFarRim(const Bed& bed, const CPoolBallBase& ball, const CPoolHole& pocket, CDNumber dt) {
  // The solver finds no time for a ball without horizontal motion, so its contact counts as
  // immediate.
  if (ball.velocity.xy() == Vector2{}) return kZero;
  const ContactTime backwards =
      GetTimeOfCollPoint(ball.position.xy() - pocket.centre, -ball.velocity.xy(), pocket.radiusSquared);
  if (!backwards) return std::nullopt;
  // With radius 5, a ball 3 past the centre and moving outwards at 1 gets -2 backwards, hence 2.
  const CDNumber time = -*backwards;
  return time <= dt && ball.PositionAfter(time).z <= bed.cushionTop ? ContactTime(time) : std::nullopt;
}

}  // namespace

[[gnu::flatten]] ContactTime detect_ball(const Bed& bed, const CPoolBallBase& a, const CPoolBallBase& b, CDNumber dt) {
  // Relative to b, a is a point that must come within 2R, hence four times the squared radius.
  return TimeOfApproach(a.position - b.position, a.velocity - b.velocity, bed.radiusSquared << 2, dt);
}

ContactTime detect_slate(const Bed& bed, const CPoolBallBase& ball, CDNumber dt) {
  const CDNumber time = (bed.radius - ball.position.z) / ball.velocity.z;
  if (time < kZero || time > dt) return std::nullopt;
  const Vector3 landing = ball.PositionAfter(time);
  return bed.IsOverCloth(landing) && detect_all_hole_static(bed, landing.xy()) ? ContactTime(time) : std::nullopt;
}

std::optional<PocketContact> detect_hole(const Bed& bed, bool isInAir, const CPoolBallBase& ball,
                                         const CPoolHole& pocket, CDNumber dt) {
  const Vector2 offset = ball.position.xy() - pocket.centre;
  ContactTime time;
  if ((offset & offset) <= pocket.radiusSquared) {
    time = isInAir ? TimeToFarRim(bed, ball, pocket, dt) : kZero;
  } else if (!isInAir) {
    time = TimeOfApproach(offset, ball.velocity.xy(), pocket.radiusSquared, dt);
  }
  // A ball in the air outside the circle has no time here; it is reported only once it is over the
  // pocket.
  if (!time) return std::nullopt;
  return PocketContact{*time, isInAir};
}

bool detect_ball_static(const Bed& bed, const Vector2& a, const Vector2& b) {
  return dist_p(a, b) < bed.radiusSquared << 2;
}

bool detect_hole_static(const Vector2& point, const CPoolHole& pocket) {
  return dist_p(point, pocket.centre) < pocket.radiusSquared;
}

bool detect_all_hole_static(const Bed& bed, const Vector2& point) {
  return std::ranges::none_of(bed.pockets, [&](const CPoolHole& pocket) { return detect_hole_static(point, pocket); });
}

}  // namespace KQBASE
