/*
 * Answers a host with fixed values, and leaves the level lookup to GetLevelByExp.
 */
#include "rules/eightball/ModuleIdentity.h"

#include <array>

#include "framework/base/LevelTable.h"

int GetGameVersionInternal() { return 92; }

const char* GetGameTypeInternal() { return "jkq"; }

const char* GetGameNameInternal() { return "8-Ball"; }

const char* GetGameLogicName(unsigned type) {
  constexpr std::array kNames = {"生命值", "恢复", "道 具 选 择", "加血", "金币"};
  // The array is local, but its pointers lead to string literals, which outlive the call.
  return type < kNames.size() ? kNames[type] : nullptr;
}

int GetUserLevelByExp(std::int64_t experience) { return MPLOGIC_JKQ::GetLevelByExp(experience); }
