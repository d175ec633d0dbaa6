#pragma once

#include <functional>

#include "engine/platform/Clock.h"

namespace engine {

class Application;

// Drives the open director: input, a tick, a picture if anyone is watching and there is time, and a rest.
class FrameLoop {
 public:
  // As fast as the machine and any OutsideWork allow.
  static constexpr double kUnlimited = 0;

  // `speed` is how many frames pass in the time of one. Without an application only the director is driven.
  explicit FrameLoop(Application* application = nullptr, double speed = kUnlimited, Clock& clock = SystemClock());

  // Sets the allocator the way the game's frames need it; the constructor does, and so may a loop of one's own.
  static void PrepareAllocator();

  void Step();
  // Steps until `done` holds, which it returns; false after `mostFrames`, or once the loop has finished.
  bool RunUntil(const std::function<bool()>& done, int mostFrames);
  void RunFrames(int count);

  // Each does nothing when the game is there already.
  void EnterBackground();
  void EnterForeground();

  // Has the next Step or IsFinished see the wish to quit. Safe in a signal handler.
  static void RequestQuit();
  // The director has ended, or a wish to quit awaits Quit.
  bool IsFinished() const;
  // Unless the game has ended itself, asks it to and gives it the frames it needs.
  void Quit();

 private:
  void PollWindow();
  void Present();
  void Rest();
  void WaitForOutsideWork(Clock::Duration frameStart);

  Application* application_;
  Clock& clock_;
  Clock::Duration framePeriod_{};  // Zero at unlimited speed.
  Clock::Duration nextFrameAt_;
  Clock::Duration presentedAt_{};
  bool inBackground_ = false;
};

}  // namespace engine
