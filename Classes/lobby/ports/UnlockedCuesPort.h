#pragma once

// The shop's window of the cues that the player's new level has unlocked.
class UnlockedCuesPort {
 public:
  virtual void ShowUnLockCueLayer() = 0;

 protected:
  ~UnlockedCuesPort() = default;
};
