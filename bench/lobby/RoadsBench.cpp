#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/Engine.h"
#include "engine/platform/Display.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Files.h"
#include "framework/base/Deployment.h"
#include "framework/core/DesignResolution.h"
#include "framework/resources/USResList.h"
#include "framework/ui/modal/SceneEx.h"
#include "lobby/hub/LobbyLayer.h"
#include "tests/support/Paths.h"
#include "tests/support/desk/TestDesk.h"

using namespace engine;

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// How long the slowest frames of a road took, the scene change and its transition included.
constexpr int kFramesAfterChange = 90;

void Draw() {
  Director::Get().Present();
  glFinish();
}

constexpr Size kFrameSize{1136, 640};

// A window where there is a display to show it on, else a hidden one; in either GL may be software's.
std::unique_ptr<Display> OpenScreen() {
  std::string error;
  if (auto window = engine::OpenWindow({.title = "pelmora-bench", .size = kFrameSize}, error)) return window;
  return OpenHeadlessDisplay(kFrameSize);
}

// 1136x640, the way the game starts, with the common sheets loaded. False without GL.
bool OpenWindow() {
  static const bool opened = [] {
    // As the game's frame loop has it: pictures' buffers are mapped and unmapped whole.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    Deployment::Set("device.network", "-1");
    Files::Get().SetResourceRoot(test::ResourcePath().string());
    Director::Get().Open(OpenScreen());
    if (!Director::Get().GetDisplay()->PrepareGl()) return false;
    // As in a window: pictures decode when they are loaded, not when they are first drawn.
    TextureCache::Get().SetDecodesLazily(false);
    InstallDesignSize();
    while (!USResList::getInstance()->CheckAndReloadRes()) continue;
    Director::Get().ReplaceScene(EngineExtend::SceneEx::create());
    Director::Get().Tick();
    Draw();
    return true;
  }();
  return opened;
}

using Clock = std::chrono::steady_clock;
constexpr auto kFramePeriod = std::chrono::microseconds(1000000 / 60);

// Half a second of the screen before, at 60 frames a second.
void ShowScreenBefore() {
  constexpr int kFrames = 30;
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto next = Clock::now() + kFramePeriod;
    Director::Get().Tick();
    Draw();
    std::this_thread::sleep_until(next);
  }
}

// `change` runs in a frame, as a timer or a touch would run it; the scene may change then or some frames later, and
// the frames of the transition follow. Frames rest until their time, as in the game.
void TimeRoad(benchmark::State& state, const std::function<void()>& change) {
  constexpr int kMostFramesBeforeChange = 120;
  if (!OpenWindow()) return state.SkipWithError("no GL");
  ShowScreenBefore();
  for ([[maybe_unused]] auto run : state) {
    Milliseconds worst{}, worstTick{}, total{};
    const Scene* before = RunningScene();
    std::optional<int> changedAt;
    for (int frame = 0; frame <= changedAt.value_or(kMostFramesBeforeChange) + kFramesAfterChange; ++frame) {
      const auto start = Clock::now();
      if (frame == 0) change();
      Director::Get().Tick();
      worstTick = std::max(worstTick, Milliseconds(Clock::now() - start));
      Draw();
      const Milliseconds took = Clock::now() - start;
      worst = std::max(worst, took);
      total += took;
      if (!changedAt && RunningScene() != before) changedAt = frame;
      std::this_thread::sleep_until(start + kFramePeriod);
    }
    state.SetIterationTime(total.count() / 1000);
    state.counters["worst_frame_ms"] = worst.count();
    // Building scenes and loading pictures; the rest of a frame is drawing, which uploads new textures.
    state.counters["worst_tick_ms"] = worstTick.count();
    state.counters["frames_before_change"] = changedAt.value_or(-1);
  }
  state.SetLabel(Director::Get().GetDisplay()->IsWatched() ? "window" : "headless");
}

// From the login screen to the lobby: the lobby's pictures are not loaded yet. The login screen asks for them.
void LoginToLobby(benchmark::State& state) {
  if (OpenWindow()) LobbyLayer::PrefetchPictures();
  TimeRoad(state, [] {
    // As the login screen leaves.
    LobbyLayer::AwaitPictures(
        *RunningScene(), [] { Director::Get().ReplaceScene(LobbyLayer::scene(false, false), Transition::ZoomFlip()); });
  });
}
BENCHMARK(LoginToLobby)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the lobby, after the road above, to a table.
void LobbyToTable(benchmark::State& state) {
  TimeRoad(state, [] {
    const auto scene = Create<Scene>();
    scene->Add<test::TestDesk>({}, kPoolTable)->Start();
    Director::Get().ReplaceScene(scene, Transition::ZoomFlip());
  });
}
BENCHMARK(LobbyToTable)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
