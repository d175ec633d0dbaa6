#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

// Seconds of the device's calendar clock, which unlike the tick count runs on while the device sleeps. Tests replace
// it.
inline std::function<std::int64_t()> g_WallClock = [] { return std::time(nullptr); };
