#pragma once

#include <SDL_video.h>

#include <memory>
#include <string>

#include "engine/platform/Display.h"

namespace engine {

// Opens an SDL window with a current GL context. Neither is ever closed, since textures may outlive any owner we could
// give them. Null on failure, with the reason in SDL_GetError; a window whose context could not be made is closed
// again. SDL's video must be running.
SDL_Window* OpenGlWindow(const WindowOptions& options, Uint32 flags);
// A context that shares the current one's objects, on a hidden window of its own, since a window's surface may be
// current on one thread only. The current context stays current. Null on failure.
std::unique_ptr<SharedGl> ShareCurrentGl();

}  // namespace engine
