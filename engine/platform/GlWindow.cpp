/*
 * Creates SDL windows with OpenGL ES contexts, and second contexts that share objects with the
 * current one. ShareCurrentGl goes through OpenGlWindow too, so both contexts ask for the same
 * attributes, and it hands the hidden window and its context to an SdlSharedGl that owns them.
 */
#include "engine/platform/GlWindow.h"

#include <SDL_thread.h>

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
  // SDL reads these when it creates the window and the context, so they must be set before both.
  for (const auto& [attribute, value] : kAttributes) SDL_GL_SetAttribute(attribute, value);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(options.size.width), static_cast<int>(options.size.height),
                                        flags | SDL_WINDOW_OPENGL);
  if (!window || SDL_GL_CreateContext(window)) return window;
  SDL_DestroyWindow(window);
  return nullptr;
}

namespace {

class SdlSharedGl : public SharedGl {
 public:
  SdlSharedGl(SDL_Window& window, SDL_GLContext context) : window_(&window), context_(context) {}
  ~SdlSharedGl() override {
    // The context goes first, while the window it was made for still exists.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
  }

  bool MakeCurrent() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }
  // SDL keeps what it knows of a thread that it did not start until that thread lets it go.
  void Release() override {
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_TLSCleanup();
  }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace

std::unique_ptr<SharedGl> ShareCurrentGl() {
  SDL_Window* const shown = SDL_GL_GetCurrentWindow();
  const SDL_GLContext current = SDL_GL_GetCurrentContext();
  if (!shown || !current) return nullptr;
  // This setting is global to SDL. It is on just for the one creation, or later windows would
  // share as well.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  SDL_Window* const hidden = OpenGlWindow({.size = {1, 1}}, SDL_WINDOW_HIDDEN);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  const SDL_GLContext shared = hidden ? SDL_GL_GetCurrentContext() : nullptr;
  // Creating a context makes it current, so the caller's is put back whether or not the hidden
  // window succeeded.
  SDL_GL_MakeCurrent(shown, current);
  if (shared && shared != current) return std::make_unique<SdlSharedGl>(*hidden, shared);
  if (hidden) SDL_DestroyWindow(hidden);
  return nullptr;
}

}  // namespace engine
