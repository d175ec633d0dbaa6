/*
 * Resets and randomises a ball's state and looks for balls still on the table.
 */
#include "physics/field/Ball.h"

#include "framework/codec/MpRand.h"

namespace KQBASE {
namespace {

CDNumber RandomAngle(int* seed) {
  constexpr int kHalfTurnMilliradians = 3142;
  // Remainders 0 to 6284 become angles from -3.142 to 3.142 radians.
  return (MPINTERFACE::mp_rand(seed) % (2 * kHalfTurnMilliradians + 1) - kHalfTurnMilliradians) / CDNumber(1000);
}

}  // namespace

void CPoolBall::RandomWPos(int* seed) {
  Vector3 rotation;
  // Another order of draws would give a different orientation from the same seed, and the peers'
  // check value depends on it.
  rotation.z = RandomAngle(seed);
  rotation.y = RandomAngle(seed);
  rotation.x = RandomAngle(seed);
  orientation = Matrix16::Identity();
  orientation.Rotate(rotation);
}

void CPoolBall::Restart(BallStatus newStatus) {
  Halt();
  status = newStatus;
  pocket = kNoPocket;
  isFixed = isMoving = hasMetCushion = false;
}

bool BallRefs::IsAnyOnPool(int first, int end) const {
  for (int i = first; i < end; ++i) {
    if ((*this)[i].IsOnPool()) return true;
  }
  return false;
}

}  // namespace KQBASE
