#pragma once

#include <cstdint>

// Player levels. Both games, the screens and the servers share the one table.
namespace MPLOGIC_JKQ {

// 1 to 100.
int GetLevelByExp(std::int64_t experience);

// The most experience a player of level 1 to 99 can have; -1 for any other level.
std::int64_t GetExpByLevel(int level);

int GetLevelCount();

}  // namespace MPLOGIC_JKQ
