#pragma once

#include "physics/PredictionRecords.h"
#include "physics/field/Playfield.h"

namespace KQBASE {

/// The balls of an aiming guide between its legs.
struct HandleForColl {
  static constexpr std::uint32_t kUsableTag = 0x7f6ab93e;

  std::uint32_t tag = kUsableTag;  ///< cleared once the cue ball has hit a ball
  BallCopies copies;
};

/// Runs the handle's moving cue ball to its next cushion, ball or stop.
void TryNextCollSmart(const Playfield& field, HandleForColl& handle, int ballCount, TryCollData& data);

/// The result of a guide that cannot run or go on: it ends where the table's cue ball lies.
void InitBadTryCollData(const Bed& bed, const CPoolBallSimple& cueBall, TryCollData& data);

/// Writes the ball's position and velocity in view units, and leaves `onTable` alone.
void CopyBaseToTryBall(const Bed& bed, const CPoolBallBase& ball, TryBallInfo& info);

}  // namespace KQBASE
