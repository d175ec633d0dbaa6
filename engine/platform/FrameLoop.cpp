#include "engine/platform/FrameLoop.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>

#include "engine/core/OutsideWork.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr Clock::Duration kRealFrame = Clock::Duration(1s) / kFramesPerSecond;

std::atomic<bool> quitRequested = false;

}  // namespace

FrameLoop::FrameLoop(Application* application, double speed, Clock& clock)
    : application_(application), clock_(clock), nextFrameAt_(clock.Now()) {
  if (speed > 0) framePeriod_ = std::chrono::duration_cast<Clock::Duration>(kRealFrame / speed);
  PrepareAllocator();
}

void FrameLoop::PrepareAllocator() {
  // Left to itself the allocator learns to keep blocks as large as a picture, and every scene change leaves holes.
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  // Fixing that threshold also fixes how much free memory the heap's top may keep, at a size that software GL's
  // drawing of one frame goes past: the heap would go back to the system after each frame, and the next frame would
  // fault all of it in again, a few milliseconds on the main thread.
  constexpr int kFramesHeap = 8 * 1024 * 1024;
  mallopt(M_TRIM_THRESHOLD, kFramesHeap);
}

void FrameLoop::Step() {
  const Clock::Duration start = clock_.Now();
  PollWindow();
  Director::Get().Tick();
  nextFrameAt_ += framePeriod_;
  Present();
  framePeriod_.count() > 0 ? Rest() : WaitForOutsideWork(start);
}

void FrameLoop::PollWindow() {
  Display& display = *Director::Get().GetDisplay();
  for (WindowRequest request; (request = display.PollEvents()) != WindowRequest::None;) {
    if (request == WindowRequest::Quit) RequestQuit();
    if (request == WindowRequest::Background) EnterBackground();
    if (request == WindowRequest::Foreground) EnterForeground();
  }
}

// Pictures are skipped to keep game time on schedule, but never for long.
void FrameLoop::Present() {
  constexpr Clock::Duration kLongestGap = 50ms;
  if (!Director::Get().GetDisplay()->IsWatched()) return;
  const Clock::Duration now = clock_.Now();
  const bool late = now > nextFrameAt_;
  const Clock::Duration leastGap = late ? kLongestGap : std::max(kRealFrame - framePeriod_, 0ns);
  if (now - presentedAt_ < leastGap) return;
  Director::Get().Present();
  presentedAt_ = clock_.Now();
}

void FrameLoop::Rest() {
  // Time lost in a longer stall is not made up for.
  constexpr Clock::Duration kMostBacklog = 250ms;
  const Clock::Duration now = clock_.Now();
  nextFrameAt_ = std::max(nextFrameAt_, now - kMostBacklog);
  if (nextFrameAt_ > now) clock_.Sleep(nextFrameAt_ - now);
}

void FrameLoop::WaitForOutsideWork(Clock::Duration frameStart) {
  while (OutsideWork::Any(OutsideWork::Kind::Awaited) && clock_.Now() - frameStart < 2 * kRealFrame) clock_.Sleep(1ms);
}

bool FrameLoop::RunUntil(const std::function<bool()>& done, int mostFrames) {
  // Enough for a transition or a window's animation; what takes longer may be waiting for a peer.
  constexpr int kHastyFrames = 2 * kFramesPerSecond;
  for (int frame = 0; !done(); ++frame) {
    if (frame >= mostFrames || IsFinished()) return false;
    const Clock::Duration realEnd = clock_.Now() + kRealFrame;
    Step();
    const bool listens =
        framePeriod_.count() == 0 && frame >= kHastyFrames && OutsideWork::Any(OutsideWork::Kind::Listening);
    if (listens) clock_.Sleep(std::max(realEnd - clock_.Now(), 0ns));
  }
  return true;
}

void FrameLoop::RunFrames(int count) {
  for (int frame = 0; frame < count && !IsFinished(); ++frame) Step();
}

void FrameLoop::EnterBackground() {
  const CallbackScope scope;
  Input::Get().CancelTouches();
  if (!std::exchange(inBackground_, true) && application_) application_->OnEnterBackground();
}

void FrameLoop::EnterForeground() {
  const CallbackScope scope;
  if (std::exchange(inBackground_, false) && application_) application_->OnEnterForeground();
}

void FrameLoop::RequestQuit() { quitRequested = true; }

bool FrameLoop::IsFinished() const { return quitRequested || Director::Get().HasEnded(); }

void FrameLoop::Quit() {
  constexpr int kMostFrames = 5 * kFramesPerSecond;
  Director& director = Director::Get();
  if (application_ && !director.HasEnded()) {
    // In the background the timers stand still, and the game's exit may need them.
    director.StartAnimation();
    application_->OnQuitRequested();
    for (int frame = 0; frame < kMostFrames && !director.HasEnded(); ++frame) Step();
  }
  director.End();
  quitRequested = false;
}

}  // namespace engine
