#pragma once

// The lobby's reward pop-up, which the bag shows for an item it has composed.
class RewardPort {
 public:
  // Registered under "MODE_TAG_REWARDLAYER".
  virtual void ShowComposedReward(int propId) = 0;

 protected:
  ~RewardPort() = default;
};
