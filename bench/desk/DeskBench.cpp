/*
 * Measures frames of a pool table in two situations, after a break and while the aim turns. Each
 * benchmark gets a prepared table from OpenDesk, then hands its per-frame input to RunFrames,
 * which times input and tick apart from the drawing and closes the director at the end.
 */
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Engine.h"
#include "engine/platform/Display.h"
#include "engine/services/Files.h"
#include "framework/base/Deployment.h"
#include "framework/core/DesignResolution.h"
#include "tests/support/Paths.h"
#include "tests/support/desk/TestDesk.h"

using namespace engine;

namespace {

constexpr int kFrames = 240;

void Draw() {
  Director::Get().Present();
  // Waits for GL to complete the frame, so that its drawing falls within the measured time.
  glFinish();
}

// A rack at 1136x640 with the cue ball placed and aimed. Null without GL.
test::TestDesk* OpenDesk() {
  Deployment::Set("device.network", "-1");
  Files::Get().SetResourceRoot(test::ResourcePath().string());
  Director::Get().Open(OpenHeadlessDisplay({1136, 640}));
  if (!Director::Get().GetDisplay()->PrepareGl()) return nullptr;
  InstallDesignSize();
  const auto scene = Create<Scene>();
  auto* desk = scene->Add<test::TestDesk>({}, kPoolTable);
  Director::Get().ReplaceScene(scene);
  Director::Get().Tick();
  desk->Start();
  desk->V_PutCueBallToDesk(false);
  desk->State().ChangeDeskState();
  Draw();
  return desk;
}

// A frame on software GL. "tick_ms" is the part outside drawing.
void RunFrames(benchmark::State& state, const std::function<void()>& input) {
  std::chrono::duration<double, std::milli> ticks{}, worstTick{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    input();
    Director::Get().Tick();
    const std::chrono::duration<double, std::milli> tick = std::chrono::steady_clock::now() - start;
    ticks += tick;
    worstTick = std::max(worstTick, tick);
    Draw();
  }
  // The sum is divided by the number of iterations; the worst tick is reported as it stands.
  state.counters["tick_ms"] = {ticks.count(), benchmark::Counter::kAvgIterations};
  state.counters["worst_tick_ms"] = worstTick.count();
  state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
  Director::Get().Close();
}

void DeskBreak(benchmark::State& state) {
  test::TestDesk* desk = OpenDesk();
  if (!desk) return state.SkipWithError("no GL");
  // The break is struck and ticked until the desk is Running before the timing starts, so the
  // timed frames begin with the shot under way.
  desk->I_SetHitPercent(1);
  desk->State().ReleaseCue();
  while (desk->Stored() != DeskStateType::Running) Director::Get().Tick();
  RunFrames(state, [] {});
}
BENCHMARK(DeskBreak)->UseRealTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// The aim goes once round the table, with a new trial shot each frame.
void DeskAiming(benchmark::State& state) {
  test::TestDesk* desk = OpenDesk();
  if (!desk) return state.SkipWithError("no GL");
  // 360 / 240 gives 1.5 degrees a frame.
  RunFrames(state, [desk] { desk->I_IncreaseAimer(ToRadians(360) / kFrames, true); });
}
BENCHMARK(DeskAiming)->UseRealTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
