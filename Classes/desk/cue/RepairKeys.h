// The settings that keep a worn cue from being brought up again and again at one table. Each holds a cue id, or -1.
#pragma once

#include "engine/services/Settings.h"

namespace repair_keys {

inline constexpr char kWindowOpened[] = "MUST_TO_REPAIR_CUE";
inline constexpr char kPrompted[] = "TIP_TO_REPAIR_CUE";
inline constexpr int kNone = -1;

inline bool Holds(const char* key, int cueId) { return engine::Settings::Get().GetInt(key, kNone) == cueId; }

inline void Forget() {
  engine::Settings::Get().Set(kWindowOpened, kNone);
  engine::Settings::Get().Save(kPrompted, kNone);
}

}  // namespace repair_keys
