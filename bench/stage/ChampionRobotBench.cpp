#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "tests/support/stage/StageRig.h"

namespace test {
namespace {

using namespace HERO_ZONE;

constexpr int kSeeds = 3;
constexpr int kMostShots = 120;

// The processor time of the calling thread, which a plan on another thread does not add to.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Turns {
  std::vector<double> mainThread;  // what each robot turn cost the frames
  int count = 0;
};

// The robot's first action of a turn, as the desk's timer asks for it.
bool TakeFirstAction(CHeroNormalLogic& logic, CHeroActionElem& action, Turns& turns) {
  const double start = ThreadMilliseconds();
  const bool given = logic.GetAIAction(action);
  turns.mainThread.push_back(ThreadMilliseconds() - start);
  ++turns.count;
  return given;
}

// The player only taps the cue ball, so the robot plays from hand and from the table.
void PlayStage(CHeroNormalLogic& logic, int seed, Turns& turns) {
  srand48(seed);
  if (!logic.NewGame(seed)) return;
  for (int shot = 0; shot < kMostShots; ++shot) {
    HeroRunResult result = HeroRunResult::Idle;
    if (logic.IsUserTurn()) {
      result = Tap(logic);
    } else {
      CHeroActionElem action;
      if (!TakeFirstAction(logic, action, turns)) return;
      do {
        if (!ApplyAction(logic, action, kRobotSeat)) return;
      } while (logic.GetAIAction(action));
      result = RunShot(logic);
    }
    if (result == HeroRunResult::NextRound && logic.NewRound()) continue;
    if (result != HeroRunResult::Continue) return;
  }
}

// The champion robot's turns on every shipped "normal" stage.
void ChampionRobotTurn(benchmark::State& state) {
  const FolderStageSource source(ResourcePath());
  for ([[maybe_unused]] auto run : state) {
    Turns turns;
    const auto begun = std::chrono::steady_clock::now();
    for (const auto& [name, stage] : ShippedStages()) {
      if (stage.mode != MapMode::Normal) continue;
      for (int seed = 1; seed <= kSeeds; ++seed) {
        const auto logic = OpenShippedStage(stage);
        PlayStage(dynamic_cast<CHeroNormalLogic&>(*logic), seed, turns);
      }
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    std::ranges::sort(turns.mainThread);
    state.counters["turns"] = turns.count;
    state.counters["main_median_ms"] = turns.mainThread[turns.mainThread.size() / 2];
    state.counters["main_worst_ms"] = turns.mainThread.back();
  }
}
BENCHMARK(ChampionRobotTurn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
