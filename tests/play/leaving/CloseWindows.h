#pragma once

#include <string>

namespace test {

// Asks every window of an X display to close, as a window manager's close button does. False without that display.
bool CloseWindows(const std::string& display);

}  // namespace test
