#pragma once

#include <string>

#include "engine/services/AudioDevice.h"

// What the clock of a lightning stage shows and sounds. Time gained or lost rolls in, and the last seconds tick.
class LightningClock {
 public:
  LightningClock() = default;
  LightningClock(const LightningClock&) = delete;
  LightningClock& operator=(const LightningClock&) = delete;
  ~LightningClock() { StopWarning(); }

  void Reset(int totalSeconds);
  // Once a frame.
  void Update(int secondsLeft, float frameSeconds);
  // "02:30"
  std::string Text() const;
  void StopWarning();

 private:
  void OnSecondChanged(int secondsLeft);

  int total_ = 0;
  int seconds_ = 0;
  float offset_ = 0;  // of what is shown, on its way to 0
  bool warning_ = false;
  engine::EffectId warningSound_ = 0;
};
