#pragma once

#include "rules/snooker/CSkqClient.h"

namespace standin {

// Whether the seat on turn cannot hit both edges of any ball on, because balls that are not on are in the way. A cue
// ball in hand is snookered only if that holds all over the D. Any free ball is left out of account.
bool IsSnookered(const MPLOGIC_SKQ::CSkqGame& game);

}  // namespace standin
