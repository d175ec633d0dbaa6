/*
 * Follows the seconds left, rolling the shown time after a jump and sounding a warning from ten
 * seconds down. Update passes a changed second to OnSecondChanged and then shrinks offset_, which
 * Text adds to the true time.
 */
#include "desk/champion/hud/LightningClock.h"

#include <fmt/format.h>

#include <cmath>

#include "framework/config/GameConfig.h"

namespace {

constexpr int kWarningSeconds = 10;
constexpr float kRollSpeed = 20;  // seconds a second

}  // namespace

void LightningClock::Reset(int totalSeconds) {
  StopWarning();
  total_ = seconds_ = totalSeconds;
  offset_ = 0;
}

void LightningClock::Update(int secondsLeft, float frameSeconds) {
  if (secondsLeft != seconds_) OnSecondChanged(secondsLeft);
  const float rest = std::abs(offset_) - kRollSpeed * frameSeconds;
  offset_ = rest < 1 ? 0 : std::copysign(rest, offset_);
}

void LightningClock::OnSecondChanged(int secondsLeft) {
  if (secondsLeft > kWarningSeconds) {
    StopWarning();
  } else if (!std::exchange(warning_, true)) {
    warningSound_ = GameConfig::getInstance()->PlayEffect("Sound.bundle/GameTimeLess_1.mp3");
  }
  // A jump from 60 to 75 sets the offset to -15, so the text still reads 01:00 and rolls up. A
  // jump to about the full time shows at once, and one during a roll keeps the running offset.
  const bool jumps = std::abs(secondsLeft - seconds_) > 1 && std::abs(secondsLeft - total_) > 1;
  if (jumps && offset_ == 0) offset_ = static_cast<float>(seconds_ - secondsLeft);
  seconds_ = secondsLeft;
}

std::string LightningClock::Text() const {
  const int shown = seconds_ + static_cast<int>(offset_);
  return fmt::format("{:02}:{:02}", shown / 60, shown % 60);
}

void LightningClock::StopWarning() {
  if (std::exchange(warning_, false)) GameConfig::getInstance()->StopEffect(warningSound_);
}
