/*
 * Looks up a cue's nominal and real values for a level and fits the aim line to the player's
 * setting.
 */
#include "desk/cue/CueValues.h"

CueValues ValuesOf(const PropTypeInfoEX* cue, int level, std::optional<int> personalAim) {
  constexpr int kAdjustableGrade = 6;
  if (!cue || level < 0 || level >= std::ssize(cue->maxima)) return {};
  const auto row = static_cast<std::size_t>(level);
  CueValues values{cue->maxima[row], cue->tableParameters[row]};
  if (personalAim && cue->displayGrade == kAdjustableGrade && values.nominal.aimLine != 0) {
    // A real line of 80 with a setting of 50 out of 100 gives 40, rounded down.
    const std::int64_t length = std::int64_t{values.real.aimLine} * *personalAim / values.nominal.aimLine;
    values.real.aimLine = static_cast<std::uint16_t>(length);
  }
  return values;
}
