#pragma once

#include <chrono>

namespace engine {

// Real time, as the frame loop sees it.
class Clock {
 public:
  using Duration = std::chrono::nanoseconds;

  virtual ~Clock() = default;

  // Since some fixed moment; never goes back.
  virtual Duration Now() const = 0;
  virtual void Sleep(Duration duration) = 0;
};

Clock& SystemClock();

}  // namespace engine
