/*
 * Tests one ball's straight path for pockets and the floor, and wears down its speed by gravity or
 * cloth friction. On the cloth a ball either slides, with friction acting against the slip at its
 * contact point, or rolls, with its spin tied to its velocity. CrossContactPoint serves both
 * states: it gives slip from spin, and rolling spin from velocity.
 */
#include "physics/step/Motion.h"

#include "physics/contact/Detection.h"
#include "physics/contact/Response.h"

namespace KQBASE {
namespace {

// A ball whose contact point slips no faster than this is rolling.
constexpr CDNumber kRollingSlip(0.1F);

// From a ball's centre to where it touches the cloth.
Vector3 ContactPoint(const Bed& bed) { return {kZero, kZero, -bed.radius}; }

// vector * ContactPoint, without the products by zero, which matter only when they make a NaN.
Vector3 CrossContactPoint(const Bed& bed, const Vector3& vector) {
  if (!IsFinite(vector)) [[unlikely]]
    return vector * ContactPoint(bed);
  // With a radius of 1, a spin of (0, 3, 0) gives (-3, 0, 0), which cancels a velocity of (3, 0,
  // 0): that ball rolls.
  return {vector.y * -bed.radius, vector.x * bed.radius, kZero};
}

Vector3 SlipOf(const Bed& bed, const CPoolBallBase& ball) { return CrossContactPoint(bed, ball.spin) + ball.velocity; }

void StartRolling(const Bed& bed, CPoolBallBase& ball) { ball.spin.SetXy(RollingSpin(bed, ball.velocity).xy()); }

void StopRolling(CPoolBallBase& ball) {
  ball.velocity.SetXy({});
  ball.spin.SetXy({});
}

void Slide(const Bed& bed, CPoolBallBase& ball, const Vector3& slip, CDNumber slipSpeed, CDNumber time) {
  ball.velocity -= bed.drag.slide * time / slipSpeed * slip;
  ball.spin -= bed.drag.slideSpin * time / slipSpeed * (ContactPoint(bed) * slip);
  // A slip that now points against the old one means friction has overshot within this span: (0.2,
  // 0) turned into (-0.05, 0) gives a product of -0.01, so the ball is set rolling instead of
  // slipping backwards.
  if ((SlipOf(bed, ball).xy() & slip.xy()) <= kZero) StartRolling(bed, ball);
}

void Roll(const Bed& bed, CPoolBallBase& ball, CDNumber time) {
  const CDNumber speed = ball.velocity.abs();
  // The negated test also catches a NaN speed, and it keeps the division below away from zero.
  if (!(speed >= kSmall)) return StopRolling(ball);
  ball.velocity -= bed.drag.roll * time / speed * ball.velocity;
  StartRolling(bed, ball);
}

CDNumber DampedSideSpin(const Bed& bed, CDNumber spin, CDNumber time) {
  if (!(fabs(spin) >= kSmall)) return kZero;
  const CDNumber loss = bed.drag.sideSpin * time;
  const CDNumber damped = spin + (spin > kZero ? -loss : loss);
  // Friction may use up side spin but not reverse it: 0.1 less a loss of 0.3 is -0.2, which
  // becomes zero.
  return iscontrarysign(damped, spin) ? kZero : damped;
}

std::optional<int> MoveToPocket(const Bed& bed, CPoolBallBase& ball, bool isInAir, CDNumber dt) {
  for (int pocket = 0; pocket < kPocketCount; ++pocket) {
    const auto contact = detect_hole(bed, isInAir, ball, bed.pockets[pocket], dt);
    if (!contact) continue;
    MoveBallInternal(ball, contact->time);
    if (!contact->isFarRim) {
      ball.Halt();
      return pocket;
    }
    // Moving a second time looks odd, but peers do the same.
    MoveBallInternal(ball, contact->time);
    ball.velocity.SetXy({});
    break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> MoveInHoleInternal(const Bed& bed, CPoolBallBase& ball, CDNumber dt) {
  const Vector3 from = ball.position, to = ball.PositionAfter(dt);
  if (!bed.IsAtRail(from) && !bed.IsAtRail(to)) return std::nullopt;
  if (!(from.z <= bed.cushionTop || to.z <= bed.cushionTop)) return std::nullopt;
  // The ball counts as in the air only if both ends of its path are clear of the height at which
  // it rests on the cloth.
  return MoveToPocket(bed, ball, from.z - bed.radius >= kSmall && to.z - bed.radius >= kSmall, dt);
}

bool DropToFloor(const Bed& bed, CPoolBallBase& ball, CDNumber dt) {
  const bool lands = ball.position.z + ball.velocity.z * dt <= bed.floorLevel;
  if (lands) hit_floor(ball);
  return lands;
}

[[gnu::flatten]] bool ChangeVelocityInternal(const Bed& bed, CPoolBallBase& ball, CDNumber time) {
  if (!bed.IsOnTable(ball)) {
    ball.velocity.z -= kGravity * time;
    return true;
  }
  // Kept for the test for rest below: a rolling velocity that friction turns from 0.02 to -0.01
  // has passed through zero.
  const Vector2 before = ball.velocity.xy();
  const Vector3 slip = SlipOf(bed, ball);
  const CDNumber slipSpeed = JoinedBits(slip) < (kRollingSlip >> 1).Bits() ? kZero : slip.abs();  // spares a root
  const bool isSliding = slipSpeed > kRollingSlip;
  isSliding ? Slide(bed, ball, slip, slipSpeed, time) : Roll(bed, ball, time);
  // Damped before the test for rest, because a ball with side spin left counts as moving even when
  // its velocity is gone.
  ball.spin.z = DampedSideSpin(bed, ball.spin.z, time);

  // Friction that has stopped the ball or turned it round leaves it at rest.
  const bool stops = !isSliding && !(ball.spin.z != kZero) && (before & ball.velocity.xy()) <= kZero;
  if (stops) StopRolling(ball);
  return !stops;
}

Vector3 RollingSpin(const Bed& bed, const Vector3& velocity) {
  return CrossContactPoint(bed, velocity) * bed.inverseRadiusSquared;
}

}  // namespace KQBASE
