/*
 * Times the table physics in three ways: playing a shot to its end, predicting one, and working
 * out the aiming guide. Set-up functions build 64 tables from fixed seeds, so repeated runs
 * measure the same shots, and RunInTurn cycles the measured call over them. The tables are ready
 * before the benchmark loop starts, so building them stays out of the timing.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/codec/MpRand.h"
#include "physics/CPoolBase.h"

namespace {

constexpr int kShotCount = 64;

// A table that is ready to strike, for each of a fixed row of shots.
using Shots = std::vector<PoolTablePtr>;

float Between(float low, float high, int* seed) {
  return low + (high - low) * static_cast<float>(MPINTERFACE::mp_rand(seed)) / MPINTERFACE::kMpRandMax;
}

void Play(CPoolBase& table) {
  table.DoCueHit(1);
  while (table.Next()) {
  }
}

void PutCueBall(CPoolBase& table, const TableSize& size, int* seed) {
  // Only y is drawn again after a rejected spot; x stays at -0.3 of the length.
  do {
    const float y = Between(-0.2F, 0.2F, seed) * size.width;
    table.SetBallPos(kCueBall, -0.3F * size.length, y);
  } while (!table.IsCuePosValid(1));
  table.SetBallStatus(kCueBall, 0);
}

void AimAt(CPoolBase& table, int ball, const TableSize& size, int* seed) {
  const VectorF2 point = table.BallPoint(ball);
  table.SetAimerPos(point.x, point.y + Between(-1, 1, seed) * size.ballRadius);
}

Shots Breaks(CPoolBase* (*create)(), const TableSize& size, int target) {
  Shots shots;
  // One seed runs on through racking, placing and aiming of successive tables, so the row is
  // varied yet repeatable.
  for (int seed = 1; std::ssize(shots) < kShotCount;) {
    CPoolBase& table = *shots.emplace_back(create());
    table.InitPoolEx(size.length, size.width, size.ballRadius, 3);
    table.NewGame(&seed);
    PutCueBall(table, size, &seed);
    AimAt(table, target, size, &seed);
    table.SetHitPercent(1);
  }
  return shots;
}

Shots PoolBreaks() { return Breaks(GetPoolBaseObject2, kPoolType3ViewSize, kEightBall); }

Shots SnookerBreaks() { return Breaks(GetPoolBaseObject3, kSnookerViewSize, kFirstRed + 2); }

// After a break, at some ball with some power and spin.
Shots MidGameShots() {
  Shots shots = PoolBreaks();
  int seed = 2;
  for (const PoolTablePtr& table : shots) {
    Play(*table);
    // The break may have taken the cue ball off the table, and the next shot needs it.
    if (!table->IsBallOnPool(kCueBall)) PutCueBall(*table, kPoolType3ViewSize, &seed);
    // The remainder is at least 0, so adding 1 keeps index 0 from being aimed at.
    AimAt(*table, 1 + MPINTERFACE::mp_rand(&seed) % (kPoolBallCount - 1), kPoolType3ViewSize, &seed);
    table->SetHitPercent(Between(0.2F, 0.8F, &seed));
    table->SetHitPoint(0, Between(-0.5F, 0.5F, &seed));
  }
  return shots;
}

void RunInTurn(benchmark::State& state, const Shots& shots, auto run) {
  std::size_t next = 0;
  // After the last table the first comes round again, so `run` must leave a table as it found it.
  for ([[maybe_unused]] auto iteration : state) run(*shots[next++ % shots.size()]);
}

void Shot(benchmark::State& state, Shots (*setUp)()) {
  RunInTurn(state, setUp(), [](CPoolBase& table) {
    std::uint8_t balls[kMaxBallCount * kPackagedBallSize];
    // Play moves the balls, so they are saved first and put back afterwards; both copies count in
    // the measured time.
    const unsigned size = table.PackageBalls(balls, sizeof balls);
    Play(table);
    table.RestoreBalls(balls, size);
  });
}

void Prediction(benchmark::State& state, std::int16_t stepBudget) {
  // The table is const here, so unlike in Shot there is nothing to restore.
  RunInTurn(state, MidGameShots(), [&](const CPoolBase& table) {
    TryHitInfoEx info{{.continueAfterSuccess = 1, .rule = TryRule::None, .stepBudget = stepBudget}};
    table.TryDirectCueHitEx(&info, 1);
  });
}

void Guide(benchmark::State& state) {
  RunInTurn(state, MidGameShots(), [](const CPoolBase& table) {
    TryCollData data;
    table.TryEndColl(table.TryFirstColl(&data, 1));
  });
}

BENCHMARK_CAPTURE(Shot, PoolBreak, PoolBreaks)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Shot, SnookerBreak, SnookerBreaks)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Shot, MidGame, MidGameShots)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Prediction, ToRest, kUnlimitedSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Prediction, TwentySteps, 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(Guide)->Unit(benchmark::kMicrosecond);

}  // namespace
