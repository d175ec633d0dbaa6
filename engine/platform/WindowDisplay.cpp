/*
 * Shows frames in a real SDL window and turns SDL's events into window requests and calls on
 * Input. OpenWindow starts video, refuses drivers that show nothing and wraps the new window in a
 * WindowDisplay. PollEvents sorts each event into a request, which it returns, or input, which it
 * passes on at once. SDL reports the mouse in window units, while frames are measured in pixels,
 * so positions are scaled before the Director maps them to the scene.
 */
#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/GlWindow.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_ESCAPE, Key::Back},     {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Return},
      {SDLK_KP_ENTER, Key::Return}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
      {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End},
  };
  for (const auto& [sdlKey, key] : kKeys) {
    if (sdlKey == code) return key;
  }
  return std::nullopt;
}

void Paste() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  const std::string_view all = text ? text.get() : "";
  // Pastes the first line alone: "ab", a line break and "cd" type "ab". Without a line break the
  // search gives npos, and substr takes everything.
  Input::Get().Type(all.substr(0, all.find_first_of("\r\n")));
}

// Editing keys act as they go down, and repeat; the back key acts once, as it comes up.
void OnKey(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) return Paste();
  const auto key = ToKey(event.keysym.sym);
  // For Back the right side is false, so its release matches; for the other keys it is true, so
  // the press matches.
  if (key && down == (*key != Key::Back)) Input::Get().PressKey(*key);
}

void OnAccelerometer(const SDL_SensorEvent& event) {
  // SDL gives metres per second squared, and at rest the axis that points up reads about +9.8.
  // Dividing and negating makes that -1, so the result points the way gravity pulls.
  const auto gravities = [&](int axis) { return -event.data[axis] / SDL_STANDARD_GRAVITY; };
  Input::Get().Accelerate({gravities(0), gravities(1), gravities(2)});
}

// Tablets and convertibles have one. It stays open as long as SDL runs.
void OpenAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
  }
}

// Expects the window's GL context to be current already, as OpenGlWindow leaves it; the swap
// interval applies to that context, and PrepareGl has nothing left to do.
class WindowDisplay : public Display {
 public:
  explicit WindowDisplay(SDL_Window& window) : window_(&window) {
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input on, so it is turned off until SetTextField names a field.
    SDL_StopTextInput();
    OpenAccelerometer();
  }

  Size GetFrameSize() const override {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // At least 1 by 1, so that sizes computed from it never divide by zero.
    return {std::max(width, 1), std::max(height, 1)};
  }
  bool IsWatched() const override { return true; }
  bool PrepareGl() override { return true; }
  void SwapBuffers() override { SDL_GL_SwapWindow(window_); }
  std::unique_ptr<SharedGl> ShareGl() override { return ShareCurrentGl(); }

  // Events behind a request stay queued, so the caller must poll again until it gets None; this
  // way input that came before a request is delivered before it.
  WindowRequest PollEvents() override {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (const WindowRequest request = RequestOf(event); request != WindowRequest::None) return request;
      // SDL quits by itself only when its last window closes, and a hidden one may share GL with this.
      if (IsClosing(event)) return WindowRequest::Quit;
      FeedInput(event);
    }
    return WindowRequest::None;
  }

  void SetTextField(const std::optional<Rect>& field) override {
    if (!field) return SDL_StopTextInput();
    // With two pixels to a window unit, a field at pixel 200 is at 100 for SDL.
    const auto inWindow = [density = PixelsPerWindowUnit()](float pixels) {
      return static_cast<int>(pixels / density);
    };
    SDL_Rect rect{inWindow(field->x), inWindow(field->y), inWindow(field->width), inWindow(field->height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
  }

 private:
  static WindowRequest RequestOf(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return WindowRequest::Quit;
    if (event.type != SDL_WINDOWEVENT) return WindowRequest::None;
    switch (event.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        return WindowRequest::Background;
      // Several of these can follow one another for a single return to the window;
      // FrameLoop::EnterForeground acts on the first alone.
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return WindowRequest::Foreground;
      default:
        return WindowRequest::None;
    }
  }

  // The window is compared by its id, so closing some other window of the process does not quit.
  bool IsClosing(const SDL_Event& event) const {
    return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
           event.window.windowID == SDL_GetWindowID(window_);
  }

  void FeedInput(const SDL_Event& event) const {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return OnButton(event.button);
      case SDL_MOUSEMOTION:
        return Input::Get().Move(ToScene(event.motion.x, event.motion.y));
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return OnKey(event.key);
      case SDL_TEXTINPUT:
        return Input::Get().Type(event.text.text);
      case SDL_TEXTEDITING:
        return Input::Get().Compose(event.edit.text);
      case SDL_SENSORUPDATE:
        return OnAccelerometer(event.sensor);
      default:
        return;
    }
  }

  void OnButton(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT) return;
    event.state == SDL_PRESSED ? Input::Get().Press(ToScene(event.x, event.y)) : Input::Get().Release();
  }

  // A window 800 units wide with a drawable of 1600 pixels gives 2. The width alone decides, and
  // the one factor serves both axes.
  float PixelsPerWindowUnit() const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return GetFrameSize().width / static_cast<float>(std::max(width, 1));
  }

  Vec2 ToScene(int x, int y) const { return Director::Get().FrameToScene(Vec2(x, y) * PixelsPerWindowUnit()); }

  SDL_Window* window_;
};

// With no display SDL falls back on a driver that shows nothing.
bool StartVisibleVideo() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // SDL can start successfully on these drivers, so success alone does not prove that there is a
  // screen.
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

}  // namespace

std::unique_ptr<Display> OpenWindow(const WindowOptions& options, std::string& error) {
  if (!StartVisibleVideo()) {
    error = "there is no display";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // This kind of fullscreen takes the desktop's resolution instead of switching the screen to the
  // size asked for.
  SDL_Window* window = OpenGlWindow(options, options.fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags);
  if (window) return std::make_unique<WindowDisplay>(*window);
  // Copied before video shuts down, since later SDL calls may replace the message.
  error = SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);  // So that a headless display may start its own.
  return nullptr;
}

}  // namespace engine
