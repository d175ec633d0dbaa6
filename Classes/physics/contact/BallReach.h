#pragma once

#include "physics/field/Bed.h"

namespace KQBASE {

/// Rules out, in a few integer operations, nearly all the balls for which `detect_ball` would find nothing.
///
/// A contact at distance d after a relative way x means (d - x)^2 <= (2R)^2, but for the solver's truncations. Those
/// are largest for balls that barely move, and even then add less than 2^-13 to the right side. The reach allows twice
/// that and a sixteenth on top. Values so large that the solver could overflow are never ruled out.
class BallReach {
 public:
  BallReach(const Bed& bed, const CPoolBallBase& ball, CDNumber dt)
      : x_(Coarse(ball.position.x.Units())),
        y_(Coarse(ball.position.y.Units())),
        speed_(SpeedBound(ball)),
        diameter_(2 * Coarse(bed.radius.Units())),
        dt_(Coarse(dt.Units()) + 1),
        isOrdinary_(IsOrdinary(ball) && bed.radius.Bits() < kOrdinaryLimit && dt.Bits() < kOne.Bits()),
        reachAtRest_(isOrdinary_ ? SquaredReach(0) : 0) {}

  bool Excludes(const CPoolBallBase& other) const {
    if (!isOrdinary_ || !IsOrdinary(other)) return false;
    const std::int64_t dx = Coarse(other.position.x.Units()) - x_;
    const std::int64_t dy = Coarse(other.position.y.Units()) - y_;
    const std::int64_t speed = SpeedBound(other);
    return dx * dx + dy * dy > (speed == 0 ? reachAtRest_ : SquaredReach(speed));
  }

 private:
  // With 20 fraction bits and values below 128, squares fit in 64 bits.
  static constexpr int kCoarseBits = 20;
  static constexpr std::uint64_t kOrdinaryLimit = CDNumber(128).Bits();
  static constexpr std::int64_t kSquaredSlack = std::int64_t{1} << (2 * kCoarseBits - 12);

  static std::int64_t Coarse(std::int64_t units) { return units >> (CDNumber::kFractionBits - kCoarseBits); }

  static bool IsOrdinary(const CPoolBallBase& ball) {
    return (JoinedBits(ball.position) | JoinedBits(ball.velocity)) < kOrdinaryLimit;
  }

  // The sum of the components' magnitudes. Their sign bits only carry upwards, out of the mask.
  static std::int64_t SpeedBound(const CPoolBallBase& ball) {
    const std::uint64_t sum = ball.velocity.x.Bits() + ball.velocity.y.Bits() + ball.velocity.z.Bits();
    return Coarse(static_cast<std::int64_t>(sum & CDNumber::kMagnitudeMask));
  }

  std::int64_t SquaredReach(std::int64_t otherSpeed) const {
    const std::int64_t reach = (diameter_ + ((speed_ + otherSpeed) * dt_ >> kCoarseBits)) * 17 >> 4;
    return reach * reach + kSquaredSlack;
  }

  std::int64_t x_;
  std::int64_t y_;
  std::int64_t speed_;
  std::int64_t diameter_;
  std::int64_t dt_;
  bool isOrdinary_;
  std::int64_t reachAtRest_;
};

}  // namespace KQBASE
