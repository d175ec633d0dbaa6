#include "engine/render/FrameStats.h"

#include <string>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The figures are drawn from a grid of their own, so that they need no font and cost one draw call.
constexpr int kColumns = 3, kRows = 5;
constexpr float kDot = 3;
// An octal digit a row, the top one first.
constexpr unsigned kDigitDots[] = {075557, 026227, 071747, 071717, 055711, 074717, 074757, 071111, 075757, 075717};

void DrawDigit(Renderer& renderer, int digit, Vec2 origin) {
  for (int dot = 0; dot < kColumns * kRows; ++dot) {
    const Vec2 cell(kColumns - 1 - dot % kColumns, dot / kColumns);
    if (kDigitDots[digit] >> dot & 1) renderer.FillRect({origin + cell * kDot, {kDot, kDot}}, color::kYellow, {});
  }
}

void DrawNumber(Renderer& renderer, int number, int line) {
  Vec2 origin(kDot, kDot + kDot * (kRows + 1) * static_cast<float>(line));
  for (const char digit : std::to_string(number)) {
    DrawDigit(renderer, digit - '0', origin);
    origin.x += kDot * (kColumns + 1);
  }
}

}  // namespace

void FrameStats::Record(Renderer& renderer) {
  constexpr float kSecondsPerReading = 0.5f;
  const Renderer::Counts counts = renderer.TakeCounts();
  drawCalls = counts.drawCalls;
  vertices = counts.vertices;
  ++framesCounted_;
  const auto now = std::chrono::steady_clock::now();
  const float seconds = std::chrono::duration<float>(now - countingSince_).count();
  if (seconds < kSecondsPerReading) return;
  framesPerSecond = static_cast<float>(std::exchange(framesCounted_, 0)) / seconds;
  countingSince_ = now;
}

void FrameStats::Draw(Renderer& renderer) const {
  DrawNumber(renderer, static_cast<int>(std::lround(framesPerSecond)), 0);
  DrawNumber(renderer, drawCalls, 1);
  DrawNumber(renderer, vertices, 2);
}

}  // namespace engine
