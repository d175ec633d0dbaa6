#pragma once

#include <cstdint>

// What the 8-ball module tells a host about itself.
int GetGameVersionInternal();
const char* GetGameTypeInternal();
const char* GetGameNameInternal();

extern "C" {
// The caption of one of the module's five notions; null for any other number.
const char* GetGameLogicName(unsigned type);
int GetUserLevelByExp(std::int64_t experience);
}
