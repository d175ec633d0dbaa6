#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/stage/StageRig.h"

namespace test {
namespace {

using namespace HERO_ZONE;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kSeeds = 3;
constexpr int kMostShots = 120;

// The processor time of the calling thread, which a plan on another thread does not add to.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Turns {
  bool ahead = false;              // planned on another thread while the desk waits
  std::vector<double> mainThread;  // what each robot turn cost the frames
  std::vector<double> planning;    // how long the desk's wait had to be, the wall time of each plan
};

// The robot's first action of a turn, as the desk's timer asks for it. Ahead, the turn begins with the plan's start,
// and frames pass until it is ready.
bool TakeFirstAction(CHeroNormalLogic& logic, CHeroActionElem& action, Turns& turns) {
  const auto begun = std::chrono::steady_clock::now();
  double mainThread = 0;
  if (turns.ahead) {
    const double start = ThreadMilliseconds();
    logic.PrepareAIAction();
    mainThread += ThreadMilliseconds() - start;
    while (logic.IsPlanningAhead()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const double start = ThreadMilliseconds();
  const bool given = logic.GetAIAction(action);
  mainThread += ThreadMilliseconds() - start;
  turns.mainThread.push_back(mainThread);
  turns.planning.push_back(Milliseconds(std::chrono::steady_clock::now() - begun).count());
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

// The champion robot's turns on every shipped "normal" stage: "main" is the share of the main thread, "plan" the
// wall time from the start of a plan to its first action, which the desk covers by waiting 0.4 s or more.
void ChampionRobotTurn(benchmark::State& state, bool ahead) {
  const FolderStageSource source(ResourcePath());
  for ([[maybe_unused]] auto run : state) {
    Turns turns{.ahead = ahead};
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
    std::ranges::sort(turns.planning);
    state.counters["turns"] = static_cast<double>(turns.mainThread.size());
    state.counters["main_median_ms"] = turns.mainThread[turns.mainThread.size() / 2];
    state.counters["main_worst_ms"] = turns.mainThread.back();
    state.counters["plan_worst_ms"] = turns.planning.back();
  }
}
BENCHMARK_CAPTURE(ChampionRobotTurn, inline, false)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChampionRobotTurn, ahead, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
