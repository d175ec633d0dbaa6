#pragma once

#include <vector>

#include "framework/codec/Wire.h"
#include "physics/CPoolBase.h"

// The table's buffer and flag operations in the shapes that the rules use.
namespace rules {

inline constexpr int kLastSolid = kEightBall - 1;
inline constexpr int kLastStripe = kPoolBallCount - 1;
inline constexpr int kLastRed = kFirstColour - 1;

wire::Bytes PackBalls(const CPoolBase& table);
bool RestoreBalls(CPoolBase& table, wire::ByteView block);
wire::Bytes PackShot(const CPoolBase& table);
bool RestoreShot(CPoolBase& table, wire::ByteView record);

// The balls pocketed in the current or last shot, in the order they fell. `source` has a GetLastHoleBalls.
std::vector<int> PottedBalls(const auto& source) {
  char balls[kMaxBallCount];
  return {balls, balls + source.GetLastHoleBalls(balls, kMaxBallCount)};
}

int CountOnTable(const CPoolBase& table, int firstBall, int lastBall);
void SetCueBallInHand(CPoolBase& table, bool inHand);
// Moves the cue ball and tells whether it may stay there.
bool TryPlaceCueBall(CPoolBase& table, float x, float y, bool anywhere);

}  // namespace rules
