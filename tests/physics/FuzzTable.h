#pragma once

#include "framework/codec/Wire.h"
#include "physics/CPoolBase.h"

namespace test {

// A racked table with a shot set up. `kind` picks one of the four pool types or snooker.
inline PoolTablePtr FuzzTable(std::uint8_t kind) {
  const int type = kind % 5;
  const bool isSnooker = type == 4;
  const TableSize size = isSnooker ? kSnookerViewSize : PoolViewSize(type);
  PoolTablePtr table(isSnooker ? GetPoolBaseObject3() : GetPoolBaseObject2());
  int seed = 1;
  table->InitPoolEx(size.length, size.width, size.ballRadius, type);
  table->NewGame(&seed);
  table->SetBallPos(kCueBall, -size.length / 3, size.width / 10);
  table->SetBallStatus(kCueBall, 0);
  table->SetAimerPos(size.length / 4, 0);
  table->SetHitPercent(0.5F);
  return table;
}

// Does what a game does with a table whose state came from outside.
inline void Exercise(CPoolBase& table) {
  TryCollData leg;
  table.TryEndColl(table.TryFirstColl(&leg, 1));
  table.IsCuePosValid(0);
  table.DoCueHit(1);
  for (int step = 0; step < 40; ++step) table.Next();
  table.FixException();
  table.GetBallOut(OutBallInfo::OfBalls(1 << 1 | 1 << kSnookerBlack));
}

}  // namespace test
