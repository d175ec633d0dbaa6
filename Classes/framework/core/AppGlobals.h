#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"

// Set once by the launch, read everywhere.

inline constexpr std::uint8_t kTestNet = 0;
inline constexpr std::uint8_t kMainNet = 1;
inline constexpr std::uint8_t kNoNetChosen = 255;
inline constexpr std::uint8_t kAskDeviceType = 2;

// The server network in use.
inline std::uint8_t g_AppNet = kMainNet;
// The network that the launch URL chose.
inline std::uint8_t g_AppExternalNet = kNoNetChosen;
// The launch URL asked for the touch stress test.
inline bool g_bMonkeyTest = false;
// Frame statistics and traffic counters are shown.
inline bool g_AppShowStatsLabel = false;
// Overrides the class that the device reports, unless it is kAskDeviceType.
inline std::uint8_t g_AppDeviceType = kAskDeviceType;
// The area, in points, in which every screen lays itself out.
inline engine::Size DESIGNSIZE;
