#pragma once

#include <bitset>

#include "rules/stage/mechanism/CHeroMechanismBase.h"

// All mechanisms of a stage, in the order of the stage file. It relays their notices to one receiver.
class CHeroMechanisms final : public CHeroMechanismNotify {
 public:
  CHeroMechanisms() = default;
  CHeroMechanisms(const CHeroMechanisms&) = delete;
  CHeroMechanisms& operator=(const CHeroMechanisms&) = delete;
  ~CHeroMechanisms() { Clear(); }

  void SetNotify(CHeroMechanismNotify* notify) { notify_ = notify; }
  void SetStarNotify(CHeroMechanismStarNotify* notify) { starNotify_ = notify; }

  // Its events and its link to the previous mechanism must be in place.
  void AddMechanism(CHeroMechanismBase* mechanism);
  void Clear();

  unsigned GetMechanismCount() const { return static_cast<unsigned>(mechanisms_.size()); }
  // Null when out of range.
  CHeroMechanismBase* GetMechanismByIndex(unsigned index) const;
  // The n-th of that name, counting from 0; null when there are fewer.
  CHeroMechanismBase* GetMechanismByName(const char* name, unsigned n) const;
  // As CPoolBase::SetMechanism takes them.
  std::vector<CPoolMechanism*> GetMechanismsDim() const;

  // The ball belongs to a show event and has not been pocketed, so it counts as present even while hidden.
  bool IsVirtualOnPool(int ball) const { return IsBall(ball) && virtualBalls_[static_cast<std::size_t>(ball)]; }
  bool IsAnyTrackTurnOn() const;
  // The stars collected.
  int GetStar() const;

  // Works out the virtual balls again, after the table has reset the mechanisms.
  void ResetStatus();
  unsigned SaveState(void* buffer, unsigned length) const;
  // Too few bytes are refused and change nothing.
  bool RestoreState(const void* buffer, unsigned length);

  void OnEventNotify(const CHeroTriggerEventBase* event, bool on) override;
  void OnMechanismNotify(const CHeroMechanismBase* mechanism, bool on) override;
  void OnVirtualBallNotify(int ball, bool gone) override;

  auto begin() const { return mechanisms_.begin(); }
  auto end() const { return mechanisms_.end(); }

 private:
  static bool IsBall(int ball) { return ball >= 0 && ball < kPoolBallCount; }
  void MarkVirtualBalls(const CHeroMechanismBase& mechanism);

  CHeroMechanismNotify* notify_ = nullptr;
  CHeroMechanismStarNotify* starNotify_ = nullptr;
  std::bitset<kPoolBallCount> virtualBalls_;
  std::vector<PoolRef<CHeroMechanismBase>> mechanisms_;
};
