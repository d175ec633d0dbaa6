#pragma once

#include <string>
#include <string_view>

#include "engine/platform/FrameLoop.h"

namespace engine {

// The debug console's commands: docs/engine.md lists them. Each that sends input lets one frame pass after it.
class Console {
 public:
  static constexpr int kMostFramesUntil = 3600;

  struct Answer {
    std::string output{};  // Whole lines.
    std::string error{};   // Empty on success.
  };

  explicit Console(FrameLoop& loop) : loop_(loop) {}

  Answer Execute(std::string_view line);

 private:
  Answer Tap(std::string_view where);
  Answer Press(std::string_view point);
  Answer Move(std::string_view point);
  Answer Release(std::string_view);
  Answer Type(std::string_view text);
  Answer PressKey(std::string_view name);
  Answer Wait(std::string_view frames);
  Answer Until(std::string_view target);
  Answer Tree(std::string_view);
  Answer Captions(std::string_view);
  Answer Screenshot(std::string_view file);
  Answer Saved(std::string_view);
  Answer Background(std::string_view);
  Answer Foreground(std::string_view);
  Answer Quit(std::string_view);
  Answer AfterOneFrame();

  FrameLoop& loop_;
};

}  // namespace engine
