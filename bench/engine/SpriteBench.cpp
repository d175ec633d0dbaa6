/*
 * Measures what 2000 animated sprites cost per frame. ShowMovingSprites fills a scene with them;
 * MovingSprites then renders it into a texture again and again, and the callback given to Render
 * clocks the tick and the scene's visit itself and counts the allocations made in them.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Allocations.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

constexpr int kSprites = 2000;

void ShowMovingSprites() {
  constexpr int kFrames = 8, kColumns = 50;
  const auto sheet = Create<Texture>(Image(32 * kFrames, 32, color::kOrange));
  const auto scene = Create<Scene>();
  for (int i = 0; i < kSprites; ++i) {
    // A grid of 50 columns and 40 rows: sprite 57 stands in column 7 of row 1, at x = 20 + 7 * 22
    // = 174 and y = 10 + 15 = 25. The frames differ, but they share one texture.
    auto* sprite = scene->Add<Sprite>({.at = {20 + i % kColumns * 22, 10 + i / kColumns * 15}},
                                      Create<SpriteFrame>(sheet, Rect(i % kFrames * 16, 0, 16, 16)));
    // The second move undoes the first, so the sprites do not drift away from the grid.
    sprite->RunAction(act::Forever(act::Sequence(act::MoveBy(0.5f, {20, 10}), act::MoveBy(0.5f, {-20, -10}))));
    sprite->RunAction(act::Forever(act::RotateBy(1, 90)));
  }
  Director::Get().ReplaceScene(scene);
  Director::Get().Tick();
}

// The time is that of a frame outside GL: the tick, and the walk that gathers the vertices.
void MovingSprites(benchmark::State& state) {
  Director& director = Director::Get();
  director.Open(OpenHeadlessDisplay({1136, 640}));
  if (!director.GetDisplay()->PrepareGl()) return state.SkipWithError("no GL");
  ShowMovingSprites();
  director.Present();
  const auto target = Create<RenderTexture>(DesignSize(), 1.0f);
  std::size_t allocations = 0;
  const std::function<void(Renderer&)> frame = [&](Renderer& renderer) {
    const std::size_t allocationsBefore = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    director.Tick();
    RunningScene()->Visit(renderer, {});
    // Only this span is reported, because the benchmark uses manual time; what Render does around
    // the callback is left out.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    allocations += bench::AllocationCount() - allocationsBefore;
  };
  for (auto _ : state) target->Render({Vec2(), DesignSize()}, color::kBlack, frame);
  state.counters["draw_calls"] = {static_cast<double>(Renderer::Get().TakeCounts().drawCalls),
                                  benchmark::Counter::kAvgIterations};
  state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
  director.Close();
}
BENCHMARK(MovingSprites)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
