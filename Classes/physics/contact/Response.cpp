/*
 * Changes velocities and spins at a contact. Velocities are split along the contact normal: the
 * normal part bounces or passes to the other ball, and the tangential part meets friction, which
 * may stop the slip but not reverse it. Walls, the bed and fixed balls share `hit_bd`, while two
 * free balls use `hit_ball`. Between vectors, `*` is the cross product and `&` the dot product.
 */
#include "physics/contact/Response.h"

namespace KQBASE {
namespace {

constexpr CDNumber kBedRestitution(0.37F);
constexpr CDNumber kBallFriction(0.1F);
constexpr Surface kFixedBallSurface{CDNumber(0.95F), kBallFriction};

// A solid sphere stops slipping once its velocity has changed by 2/7 of the slip, and each of two by 1/7.
constexpr CDNumber kGripDivisor(-3.5F);
constexpr CDNumber kPairGripDivisor(7);

Vector3 SpinChange(const Bed& bed, const Vector3& normal, const Vector3& push) {
  return normal * push * bed.spinFactor;
}

// The change of velocity that friction causes along a surface: in proportion to the bounce, but never past gripping.
Vector3 SurfacePush(const Bed& bed, const Vector3& spin, const Vector3& tangent, const Vector3& normal,
                    CDNumber friction, CDNumber bounce) {
  const Vector3 contactPoint = normal * -bed.radius;
  const Vector3 slip = spin * contactPoint + tangent;
  const Vector3 slipDirection = Normalized(slip);
  if (!slipDirection.IsNonZero()) return {};
  const Vector3 push = slipDirection * -friction * bounce;
  const Vector3 slipAfter = (spin + SpinChange(bed, normal, push)) * contactPoint + (tangent + push);
  // A negative product means the full push would reverse the slip. For a slip of 7, a push of 3
  // would leave 7 - 10.5 = -3.5, so the gripping push of 2 replaces it.
  return (slip & slipAfter) < kZero ? slip / kGripDivisor : push;
}

// The change of spin that both balls get from rubbing against each other.
Vector3 RubbingSpin(const Bed& bed, const Vector3& spins, const Vector3& tangentA, const Vector3& tangentB,
                    const Vector3& normal, CDNumber speed) {
  const Vector3 arm = normal * bed.radius;
  const Vector3 slip = spins * arm + tangentB - tangentA;
  const Vector3 slipDirection = Normalized(slip);
  if (!slipDirection.IsNonZero()) return {};
  const Vector3 push = slipDirection * (speed * kBallFriction);
  const Vector3 change = SpinChange(bed, normal, push);
  const Vector3 slipAfter = (spins + kTwo * change) * arm + tangentB - tangentA - kTwo * push;
  return (slip & slipAfter) < kZero ? SpinChange(bed, normal, slip / kPairGripDivisor) : change;
}

}  // namespace

CDNumber hit_bd(const Bed& bed, CPoolBallBase& ball, const Vector3& normal, const Surface& surface) {
  const Vector3 incoming = normal * (ball.velocity & normal);
  const Vector3 tangent = ball.velocity - incoming;
  const Vector3 outgoing = incoming * -surface.restitution;
  // At 2 into a cushion of restitution 0.85 the bounce is 2 + 1.7 = 3.7, and friction 0.15 allows
  // a push up to 0.555.
  Vector3 push = SurfacePush(bed, ball.spin, tangent, normal, surface.friction, (outgoing - incoming).abs());
  // The spin takes the whole push, so this must precede the removal of its vertical part.
  ball.spin += SpinChange(bed, normal, push);
  // An upright wall does not make a ball on the cloth climb or dig in.
  if (push.z != kZero && normal.z == kZero && bed.IsOnTable(ball)) push.z = kZero;
  ball.velocity = outgoing + (tangent + push);
  return incoming.abs();
}

CDNumber hit_slate(const Bed& bed, CPoolBallBase& ball) {
  const CDNumber speed = hit_bd(bed, ball, {kZero, kZero, kOne}, {kBedRestitution, bed.tuning.slideFriction});
  constexpr CDNumber kTwoStepsOfFall = kGravity * kDefaultStep << 1;
  // `hit_bd` has already turned the speed upwards. The test holds up to 0.37 / 1.37, about 0.27,
  // of the speed gained in two steps of fall.
  if ((kTwoStepsOfFall - ball.velocity.z) * kBedRestitution >= ball.velocity.z) {
    ball.velocity.z = kZero;
    ball.position.z = bed.radius;
  }
  return speed;
}

CDNumber hit_ball(const Bed& bed, CPoolBallBase& a, CPoolBallBase& b) {
  const Vector3 normal = Normalized(a.position - b.position);
  const Vector3 alongA = normal * (a.velocity & normal), tangentA = a.velocity - alongA;
  const Vector3 alongB = normal * (b.velocity & normal), tangentB = b.velocity - alongB;
  const CDNumber speed = (alongB - alongA).abs();
  // One change serves both balls, since their pushes and their arms to the contact point are both
  // opposite.
  const Vector3 spinChange = RubbingSpin(bed, a.spin + b.spin, tangentA, tangentB, normal, speed);
  a.spin += spinChange;
  b.spin += spinChange;
  // The balls swap their normal velocities without loss: hit head-on at 3, a resting ball leaves
  // at 3 and the other stops.
  a.velocity = alongB + tangentA;
  b.velocity = alongA + tangentB;
  return speed;
}

CDNumber hit_static_ball(const Bed& bed, CPoolBallBase& ball, const CPoolBallBase& obstacle) {
  const Vector3 carried = bed.tuning.holdsFixedBalls ? obstacle.velocity : Vector3{};
  // The bounce is worked out as seen from the obstacle, whose velocity is added back afterwards
  // and itself stays unchanged.
  ball.velocity -= carried;
  const CDNumber speed = hit_bd(bed, ball, Normalized(ball.position - obstacle.position), kFixedBallSurface);
  ball.velocity += carried;
  return speed;
}

void hit_floor(CPoolBallBase& ball) { ball.Halt(); }

void seperate_touchingball(const Bed& bed, CPoolBallBase& a, CPoolBallBase& b) {
  // Centres 1.9 apart with radius 1 move 0.05 each.
  const Vector3 middle = (a.position + b.position) * kHalf;
  const Vector3 arm = Normalized(b.position - a.position) * bed.radius;
  a.position = middle - arm;
  b.position = middle + arm;
}

}  // namespace KQBASE
