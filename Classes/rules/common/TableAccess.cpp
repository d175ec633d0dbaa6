/*
 * Wraps the table's pointer-and-size calls so that the rules can pass byte blocks and plain flags
 * instead.
 */
#include "rules/common/TableAccess.h"

namespace rules {

wire::Bytes PackBalls(const CPoolBase& table) {
  // The call without a buffer only yields the size; the second call fills the block.
  wire::Bytes block(table.PackageBalls(nullptr, 0));
  table.PackageBalls(block.data(), static_cast<unsigned>(block.size()));
  return block;
}

bool RestoreBalls(CPoolBase& table, wire::ByteView block) {
  return table.RestoreBalls(block.data(), static_cast<unsigned>(block.size()));
}

wire::Bytes PackShot(const CPoolBase& table) {
  wire::Bytes record(kHitParamsSize);
  table.PackageHitParams(record.data(), kHitParamsSize);
  return record;
}

bool RestoreShot(CPoolBase& table, wire::ByteView record) {
  return table.RestoreHitParams(record.data(), static_cast<unsigned>(record.size()));
}

int CountOnTable(const CPoolBase& table, int firstBall, int lastBall) {
  int count = 0;
  // Both ends of the range count, and a range whose last ball is below its first gives 0.
  for (int ball = firstBall; ball <= lastBall; ++ball) count += table.IsBallOnPool(ball);
  return count;
}

void SetCueBallInHand(CPoolBase& table, bool inHand) { table.SetBallStatus(kCueBall, inHand); }

bool TryPlaceCueBall(CPoolBase& table, float x, float y, bool anywhere) {
  // The check works on the ball's new position, so the ball stays at x, y even when the answer is
  // false.
  table.SetBallPos(kCueBall, x, y);
  return table.IsCuePosValid(anywhere);
}

}  // namespace rules
