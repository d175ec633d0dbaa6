#pragma once

#include <array>
#include <cstdint>

#include "physics/TableSizes.h"
#include "physics/math/Matrix16.h"

namespace KQBASE {

/// A ball's motion in table units: metres, seconds and radians. At rest on the bed its height is its radius.
struct CPoolBallBase {
  Vector3 position;
  Vector3 velocity;
  Vector3 spin;

  Vector3 PositionAfter(CDNumber time) const { return position + velocity * time; }
  /// Where a contact at `time` happens: one that is overdue happens where the ball is.
  Vector3 PositionAtContact(CDNumber time) const { return time > kZero ? PositionAfter(time) : position; }
  void Halt() { velocity = spin = {}; }
};

enum class BallStatus : std::int8_t { NotInPlay, OnTable, InPocket, OnFloor };

/// All that the step needs of a ball. Predictions work on these alone.
struct CPoolBallSimple : CPoolBallBase {
  BallStatus status = BallStatus::NotInPlay;
  bool isFixed = false;  ///< an obstacle that no contact moves
  bool isMoving = false;

  bool IsOnPool() const { return status == BallStatus::OnTable; }
  void SetOnPool(bool on) { status = on ? BallStatus::OnTable : BallStatus::InPocket; }

  /// Marks a ball that was hit as moving. True when that is news.
  bool Wake() {
    const bool wakes = !isMoving && !isFixed;
    if (wakes) isMoving = true;
    return wakes;
  }

  void Leave(BallStatus destination) {
    status = destination;
    isMoving = false;
  }
};

using BallCopies = std::array<CPoolBallSimple, kMaxBallCount>;

inline constexpr std::int8_t kNoPocket = -1;

/// A ball of a real table.
struct CPoolBall : CPoolBallSimple {
  Matrix16 orientation = Matrix16::Identity();  ///< for drawing and the peers' check value; no contact depends on it
  std::int8_t pocket = kNoPocket;
  bool hasMetCushion = false;  ///< in this shot, after the cue ball's first contact

  /// Turns the ball at random, with three draws from the `mp_rand` state `seed`.
  void RandomWPos(int* seed);

  /// Stops the ball and clears its marks. Position and orientation stay.
  void Restart(BallStatus newStatus);
};

/// The balls of a table or of a prediction, whichever kind they are, by number.
class BallRefs {
 public:
  BallRefs() = default;

  template <class Ball>
  BallRefs(Ball* balls, int count) : count_(count) {
    for (int i = 0; i < count; ++i) balls_[static_cast<std::size_t>(i)] = &balls[i];
  }

  CPoolBallSimple& operator[](int index) const { return *balls_[static_cast<std::size_t>(index)]; }
  int size() const { return count_; }
  bool Has(int index) const { return index >= 0 && index < count_; }

  /// Whether a ball from `first` up to but not including `end` is on the table.
  bool IsAnyOnPool(int first, int end) const;

 private:
  std::array<CPoolBallSimple*, kMaxBallCount> balls_{};
  int count_ = 0;
};

}  // namespace KQBASE
