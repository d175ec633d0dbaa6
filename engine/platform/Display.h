#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// What the user asked of the window since it was last polled.
enum class WindowRequest { None, Quit, Background, Foreground };

// A GL context in the display's share group, for one worker thread: what it makes there, the display's context uses.
class SharedGl {
 public:
  virtual ~SharedGl() = default;
  // On the worker, before its first GL call. False when the context cannot be used there.
  virtual bool MakeCurrent() = 0;
  // On the worker, after its last GL call, also when MakeCurrent failed.
  virtual void Release() = 0;
};

// Where frames are shown and input comes from. GL is OpenGL ES 2.0 with 8 bits a channel, depth 24 and stencil 8.
class Display {
 public:
  virtual ~Display() = default;

  // In pixels.
  virtual Size GetFrameSize() const = 0;
  // False when nobody watches, so that frames need not be drawn.
  virtual bool IsWatched() const = 0;
  // Makes sure of a current GL context. It lasts as long as the process.
  virtual bool PrepareGl() = 0;
  virtual void SwapBuffers() {}
  // After PrepareGl, on the main thread. Null where GL cannot share.
  virtual std::unique_ptr<SharedGl> ShareGl() { return nullptr; }
  // Feeds Input with what has happened, up to the first request.
  virtual WindowRequest PollEvents() { return WindowRequest::None; }
  // Starts typing into a field (frame pixels from the top left), or ends it.
  virtual void SetTextField(const std::optional<Rect>& /*field*/) {}
};

struct WindowOptions {
  std::string title;
  Size size;
  bool fullscreen = false;
};

// Null, with the reason in `error`, when there is no display to open it on.
std::unique_ptr<Display> OpenWindow(const WindowOptions& options, std::string& error);

// Starts software GL only when a picture is asked for.
std::unique_ptr<Display> OpenHeadlessDisplay(Size frameSize);

}  // namespace engine
