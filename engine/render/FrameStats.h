#pragma once

#include <chrono>

namespace engine {

class Renderer;

// What the frames shown lately have cost.
class FrameStats {
 public:
  int drawCalls = 0;
  int vertices = 0;
  float framesPerSecond = 0;

  // Takes the renderer's counts as those of one more frame.
  void Record(Renderer& renderer);
  // Vertices, draw calls and frame rate, one above the other at the bottom left.
  void Draw(Renderer& renderer) const;

 private:
  std::chrono::steady_clock::time_point countingSince_ = std::chrono::steady_clock::now();
  int framesCounted_ = 0;
};

}  // namespace engine
