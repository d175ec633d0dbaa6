#include "engine/platform/GlWindow.h"

#include <utility>

namespace engine {

SDL_Window* OpenGlWindow(const WindowOptions& options, Uint32 flags) {
  constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, 8},
      {SDL_GL_GREEN_SIZE, 8},
      {SDL_GL_BLUE_SIZE, 8},
      {SDL_GL_ALPHA_SIZE, 8},
      {SDL_GL_DEPTH_SIZE, 24},
      {SDL_GL_STENCIL_SIZE, 8},
  };
  for (const auto& [attribute, value] : kAttributes) SDL_GL_SetAttribute(attribute, value);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(options.size.width), static_cast<int>(options.size.height),
                                        flags | SDL_WINDOW_OPENGL);
  return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

}  // namespace engine
