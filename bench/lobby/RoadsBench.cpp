#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "app/Wiring.h"
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/champion/CpGameDesk.h"
#include "desk/online/NetGameDesk.h"
#include "desk/ports/OnlinePorts.h"
#include "engine/Engine.h"
#include "engine/console/Targets.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Files.h"
#include "framework/base/Deployment.h"
#include "framework/config/GameConfig.h"
#include "framework/core/DesignResolution.h"
#include "framework/resources/USResList.h"
#include "framework/ui/AwaitPictures.h"
#include "framework/ui/modal/SceneEx.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/room/RgsServerManager.h"
#include "net/table/GameSocket.h"
#include "tests/support/Paths.h"
#include "tests/support/roads/Roads.h"
#include "tests/support/standin/StandIn.h"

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
    // As the game's frame loop has it.
    FrameLoop::PrepareAllocator();
    Deployment::Set("device.network", "-1");
    Files::Get().SetResourceRoot(test::ResourcePath().string());
    // As at the game's launch, before any screen: the settings and the texts are read.
    GameConfig::getInstance();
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

// One frame of the game at 60 frames a second: `input` comes first, as the window's events do.
struct FrameTime {
  Milliseconds tick, whole;
};
FrameTime RunFrame(const std::function<void()>& input = {}) {
  const auto start = Clock::now();
  if (input) input();
  Director::Get().Tick();
  const Milliseconds tick = Clock::now() - start;
  Draw();
  const Milliseconds whole = Clock::now() - start;
  std::this_thread::sleep_until(start + kFramePeriod);
  return {tick, whole};
}

// Enough for the servers to answer and a robot to come; false if `done` never holds.
bool RunFramesUntil(const std::function<bool()>& done) {
  constexpr int kMostFrames = 60 * 60;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    if (done()) return true;
    RunFrame();
  }
  return false;
}

std::optional<Vec2> PlaceOf(std::string_view target) {
  const auto sighting = FindTarget(target);
  return sighting ? std::optional(sighting->box.Center()) : std::nullopt;
}

// Presses the target in one frame and lets go in the next; false when it is not visible.
bool Tap(std::string_view target) {
  const auto place = PlaceOf(target);
  if (!place) return false;
  RunFrame([&] { Input::Get().Press(*place); });
  RunFrame([] { Input::Get().Release(); });
  return true;
}

// Once it has come and stood still for longer than any window's animation.
bool TapWhenStill(std::string_view target) {
  constexpr int kStillFrames = 70;
  if (!RunFramesUntil([&] { return PlaceOf(target).has_value(); })) return false;
  for (int frame = 0; frame < kStillFrames; ++frame) RunFrame();
  return Tap(target);
}

struct FrameTimes {
  Milliseconds worst{}, worstTick{}, total{};
  bool arrived = false;
};

// From a frame that presses the target and the next that lets go, until `arrived` holds, and for some frames after.
FrameTimes TimeRoadFrom(std::string_view target, const std::function<bool()>& arrived) {
  constexpr int kMostFrames = 60 * 60;
  FrameTimes times;
  const auto place = PlaceOf(target);
  if (!place) return times;
  int framesAfter = 0;
  for (int frame = 0; frame < kMostFrames && framesAfter <= kFramesAfterChange; ++frame) {
    const FrameTime took = RunFrame([&] {
      if (frame == 0) Input::Get().Press(*place);
      if (frame == 1) Input::Get().Release();
    });
    times.worst = std::max(times.worst, took.whole);
    times.worstTick = std::max(times.worstTick, took.tick);
    times.total += took.whole;
    times.arrived = times.arrived || arrived();
    if (times.arrived) ++framesAfter;
  }
  return times;
}

void Report(benchmark::State& state, const FrameTimes& times) {
  state.SetIterationTime(times.total.count() / 1000);
  state.counters["worst_frame_ms"] = times.worst.count();
  state.counters["worst_tick_ms"] = times.worstTick.count();
}

// From the login screen to the lobby: the lobby's pictures are not loaded yet. The login screen asks for them.
void LoginToLobby(benchmark::State& state) {
  if (OpenWindow()) LobbyLayer::PrefetchPictures();
  TimeRoad(state, [] {
    // As the login screen leaves.
    AwaitPictures(*RunningScene(),
                  [] { Director::Get().ReplaceScene(LobbyLayer::scene(false, false), Transition::ZoomFlip()); });
  });
}
BENCHMARK(LoginToLobby)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The stand-in servers, and the game's ports and network wired as at its launch, with a regular player logged in.
// Null when they fail.
test::StandIn* GoOnline() {
  static test::StandIn* const servers = []() -> test::StandIn* {
    // The player's files and the servers, as long as the process lives.
    static const test::TempFolder userFolder;
    Files::Get().SetWritablePath(userFolder.Path().string());
    static test::StandIn started;
    for (const char* control : {"seed 1", "robot-wait 0", "clock 3000", "breaker 0"}) started.Control(control);
    started.Deploy();
    Deployment::Set("device.network", "1");
    LaunchSteps steps;
    WireLayers(steps);
    steps.startNetwork();
    const test::StandIn::Account annie = started.CreateAccount("Annie", test::road::kRegular);
    GameData().LmLoginWithAccount(annie.name, annie.passwordDigest, AccountType::Password);
    if (!RunFramesUntil([] { return UserDoc().getuserInfo().coins > 0; })) return nullptr;
    UserDoc().setbOnLineStatus(true);
    GameData().LmUpdataAfterLogin();
    if (!RunFramesUntil([] { return !GameData().GetStoreLists().offers.empty(); })) return nullptr;
    return &started;
  }();
  return servers;
}

// The online lobby at its first strip, as after a login, whichever road came before.
void ShowLobby() {
  // A road before may have left the player at a table.
  if (GameSocket* table = Rooms().GetLastGameSocket(GameData().GetCurRoomName())) {
    table->LeaveTable();
    table->LeaveMatch();
  }
  Rooms().DisConnectAllServer();
  LobbyLayer::ResetLastStrip();
  Director::Get().ReplaceScene(LobbyLayer::scene(/*online=*/true, /*showGuide=*/false));
}

// From the first room card of the lobby, through the versus screen while a robot is found, to the online table: the
// road the player goes, at 60 frames a second, until the table has shown for a while.
void LobbyToTable(benchmark::State& state) {
  if (!OpenWindow()) return state.SkipWithError("no GL");
  if (!GoOnline()) return state.SkipWithError("could not log in at the stand-in");
  ShowLobby();
  if (!TapWhenStill("ModeCard_1v1") || !RunFramesUntil([] { return PlaceOf("btncard").has_value(); }))
    return state.SkipWithError(("the lobby shows no room card:\n" + DescribeVisibleNodes()).c_str());
  ShowScreenBefore();
  for ([[maybe_unused]] auto run : state) {
    const FrameTimes times = TimeRoadFrom("btncard", [] {
      return NetGameDesk::Running() && PlaceOf("BallDeskLayer_TimeBg.png") && !PlaceOf(VersusPort::kTag);
    });
    if (!times.arrived) return state.SkipWithError(("the table never showed:\n" + DescribeVisibleNodes()).c_str());
    Report(state, times);
  }
  state.SetLabel(Director::Get().GetDisplay()->IsWatched() ? "window" : "headless");
}
BENCHMARK(LobbyToTable)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the button that takes a player whom no rival has come for to the empty table, until the table's warm-up has
// started and shown for a while.
void LobbyToPractice(benchmark::State& state) {
  if (!OpenWindow()) return state.SkipWithError("no GL");
  test::StandIn* servers = GoOnline();
  if (!servers) return state.SkipWithError("could not log in at the stand-in");
  servers->Control("robots off");
  ShowLobby();
  if (!TapWhenStill("ModeCard_1v1") || !TapWhenStill("btncard") ||
      !RunFramesUntil([] { return PlaceOf("EnterGame").has_value(); }))
    return state.SkipWithError(("no empty table is offered:\n" + DescribeVisibleNodes()).c_str());
  for ([[maybe_unused]] auto run : state) {
    const FrameTimes times = TimeRoadFrom("EnterGame", [] {
      NetGameDesk* desk = NetGameDesk::Running();
      return desk && desk->IsPractice();
    });
    if (!times.arrived) return state.SkipWithError(("the warm-up never started:\n" + DescribeVisibleNodes()).c_str());
    Report(state, times);
  }
  servers->Control("robots on");
  state.SetLabel(Director::Get().GetDisplay()->IsWatched() ? "window" : "headless");
}
BENCHMARK(LobbyToPractice)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Drags across the screen from `from` to `to` in `frames` frames, as a finger would.
void Drag(Vec2 from, Vec2 to, int frames) {
  RunFrame([&] { Input::Get().Press(from); });
  for (int frame = 1; frame <= frames; ++frame)
    RunFrame([&] { Input::Get().Move(from + (to - from) * (static_cast<float>(frame) / frames)); });
  RunFrame([] { Input::Get().Release(); });
}

// From a champion stage's tile on its opponent's screen to that stage's table, until the table has shown for a while.
void StageToTable(benchmark::State& state) {
  if (!OpenWindow()) return state.SkipWithError("no GL");
  if (!GoOnline()) return state.SkipWithError("could not log in at the stand-in");
  ShowLobby();
  if (!RunFramesUntil([] { return PlaceOf("ModeCard_champion").has_value(); }))
    return state.SkipWithError(("the lobby shows no champion card:\n" + DescribeVisibleNodes()).c_str());
  ShowScreenBefore();
  Drag({800, 300}, {300, 300}, 40);
  constexpr char kStage[] = "Stage_31_1";
  if (!TapWhenStill("ModeCard_champion") || !TapWhenStill("Card_31") ||
      !RunFramesUntil([&] { return PlaceOf(kStage).has_value(); }))
    return state.SkipWithError(("no stage to play:\n" + DescribeVisibleNodes()).c_str());
  ShowScreenBefore();
  for ([[maybe_unused]] auto run : state) {
    const FrameTimes times = TimeRoadFrom(kStage, [] { return CpGameDesk::Running() != nullptr; });
    if (!times.arrived) return state.SkipWithError(("the table never showed:\n" + DescribeVisibleNodes()).c_str());
    Report(state, times);
  }
  state.SetLabel(Director::Get().GetDisplay()->IsWatched() ? "window" : "headless");
}
BENCHMARK(StageToTable)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
