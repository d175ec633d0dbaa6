/*
 * Provides a display of a fixed size that nobody watches and that starts SDL's offscreen video
 * only when GL is first prepared.
 */
#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/GlWindow.h"

namespace engine {
namespace {

bool StartOffscreenGl(Size size) {
  // The override priority wins over a driver chosen in the environment, and the hint counts only
  // if set before video starts.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && OpenGlWindow({.size = size}, SDL_WINDOW_HIDDEN)) return true;
  LogError("cannot draw without a display: {}", SDL_GetError());
  return false;
}

class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(Size frameSize) : frameSize_(frameSize) {}

  Size GetFrameSize() const override { return frameSize_; }
  bool IsWatched() const override { return false; }
  bool PrepareGl() override {
    // Tried once per process: later displays get the same result, and the window keeps the first
    // one's size.
    static const bool started = StartOffscreenGl(frameSize_);
    return started;
  }
  std::unique_ptr<SharedGl> ShareGl() override { return ShareCurrentGl(); }

 private:
  Size frameSize_;
};

}  // namespace

std::unique_ptr<Display> OpenHeadlessDisplay(Size frameSize) { return std::make_unique<HeadlessDisplay>(frameSize); }

}  // namespace engine
