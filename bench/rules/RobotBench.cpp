#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <numeric>

#include "tests/rules/online/Games.h"

namespace test {
namespace {

constexpr std::size_t kTurns = 1000;

// Processor time, so that the worst turn is not the one in which the machine did something else.
double Milliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

template <class Game>
void TimeGame(int seed, std::vector<double>& times) {
  typename Game::Client game;
  typename Game::Robot robot;
  Rack<Game>(game, seed);
  robot.SetAIParam(kStrongest);
  robot.Finder().SetDice(HERO_ZONE::Dice::Seeded(static_cast<unsigned>(seed)));
  do {
    const double start = Milliseconds();
    robot.CreateActions(game);
    times.push_back(Milliseconds() - start);
    const int seat = game.Status().whoIsTurn;
    for (const auto& step : TakePlan<Game>(robot)) game.Step(seat, step);
  } while (!FinishShot(game) && times.size() < kTurns);
}

// The strongest robot's planning over seeded games against itself. A plan blocks a frame.
template <class Game>
void RobotThinking(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    std::vector<double> times;
    for (int seed = 1; times.size() < kTurns; ++seed) TimeGame<Game>(seed, times);
    std::ranges::sort(times);
    state.SetIterationTime(std::accumulate(times.begin(), times.end(), 0.0) / 1000 / kTurns);
    state.counters["median_ms"] = times[kTurns / 2];
    state.counters["p99_ms"] = times[kTurns * 99 / 100];
    state.counters["worst_ms"] = times.back();
  }
}

BENCHMARK(RobotThinking<EightBall>)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RobotThinking<Snooker>)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
