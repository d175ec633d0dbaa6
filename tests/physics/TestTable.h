/*
 * Sets up a pool or snooker table for physics tests and plays single shots on it. A table is
 * initialised and racked first; With can then clear it and put back chosen balls. Aim sets
 * direction, power and tip height, and Play strikes and steps the table until it rests. After that
 * LiesAt compares a ball's place with the expected one, while Record and BallBlock take the state
 * as bytes.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/codec/Wire.h"
#include "physics/CPoolBase.h"

namespace test {

inline constexpr float kRadius = kPoolType3BallRadius;
inline constexpr float kHalfLength = kPoolType3ViewSize.length / 2;
inline constexpr float kHalfWidth = kPoolType3ViewSize.width / 2;

struct Placed {
  int ball;
  float x;
  float y;
};

// The seed is a fresh 1 on each call, so two tables of the same kind are racked from the same
// start.
inline PoolTablePtr Racked(CPoolBase* table, const TableSize& size, int type) {
  int seed = 1;
  table->InitPoolEx(size.length, size.width, size.ballRadius, type);
  table->NewGame(&seed);
  return PoolTablePtr(table);
}

inline PoolTablePtr RackedPool(int type = 3) { return Racked(GetPoolBaseObject2(), PoolViewSize(type), type); }
inline PoolTablePtr RackedSnooker() { return Racked(GetPoolBaseObject3(), kSnookerViewSize, 0); }

inline void Put(CPoolBase& table, const Placed& placed) {
  table.SetBallPos(placed.ball, placed.x, placed.y);
  table.SetBallStatus(placed.ball, 0);
}

// The table with nothing on it but these balls.
inline PoolTablePtr With(PoolTablePtr table, const std::vector<Placed>& balls) {
  // Status 1 takes a ball off the table and Put's status 0 brings it back, so the clearing must
  // come first.
  for (int ball = 0; ball < table->GetBallCount(); ++ball) table->SetBallStatus(ball, 1);
  for (const Placed& placed : balls) Put(*table, placed);
  return table;
}

inline PoolTablePtr PoolWith(const std::vector<Placed>& balls) { return With(RackedPool(), balls); }
inline PoolTablePtr SnookerWith(const std::vector<Placed>& balls) { return With(RackedSnooker(), balls); }

// `follow` is the tip's height: negative draws.
inline void Aim(CPoolBase& table, VectorF2 aim, float power, float follow = 0) {
  table.SetAimerPos(aim.x, aim.y);
  table.SetHitPercent(power);
  table.SetHitPoint(0, follow);
}

// Strikes and plays to the end. Returns the number of steps.
inline int Play(CPoolBase& table) {
  EXPECT_TRUE(table.DoCueHit(1));
  // The cap ends the loop for a table that never comes to rest, and the check below then reports
  // it. The call to Next that returns false is not counted.
  int steps = 0;
  while (steps < 20000 && table.Next()) ++steps;
  EXPECT_TRUE(table.IsStopped());
  return steps;
}

inline wire::Bytes Record(const CPoolBase& table, unsigned (CPoolBase::*write)(void*, unsigned) const) {
  // The first call, with no buffer, only asks for the size; the second fills a buffer of that size
  // and must report the same number.
  wire::Bytes bytes((table.*write)(nullptr, 0));
  EXPECT_EQ((table.*write)(bytes.data(), static_cast<unsigned>(bytes.size())), bytes.size());
  return bytes;
}

inline wire::Bytes BallBlock(const CPoolBase& table) { return Record(table, &CPoolBase::PackageBalls); }

inline float Distance(VectorF2 a, VectorF2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A ball that has left the table fails even if its last point matches, and the message then says
// "left from".
inline testing::AssertionResult LiesAt(const CPoolBase& table, int ball, VectorF2 expected, float tolerance = 0.002F) {
  const VectorF2 point = table.BallPoint(ball);
  if (table.IsBallOnPool(ball) && Distance(point, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "ball " << ball << (table.IsBallOnPool(ball) ? " lies at " : " left from ")
                                     << point.x << ", " << point.y;
}

}  // namespace test
