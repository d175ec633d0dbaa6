#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The games that are played in rooms. Each has its own strip of cards in the lobby.
enum class RoomMode { Pool, Knockout, Snooker };
inline constexpr std::size_t kRoomModeCount = 3;

// Rooms are kept by name, since a new room list replaces every record.
using RoomNames = std::vector<std::string>;
