#include "tests/play/leaving/CloseWindows.h"

#include <X11/Xlib.h>

#include <span>

namespace test {
namespace {

void AskToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, window, False, NoEventMask, &event);
}

}  // namespace

bool CloseWindows(const std::string& name) {
  Display* const display = XOpenDisplay(name.c_str());
  if (!display) return false;
  // Or the first window to close could take the others with it before they are asked, which is a fatal error.
  XGrabServer(display);
  Window root = 0, parent = 0, *windows = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
  for (const Window window : std::span(windows, count)) AskToClose(display, window);
  XFree(windows);
  XCloseDisplay(display);
  return true;
}

}  // namespace test
