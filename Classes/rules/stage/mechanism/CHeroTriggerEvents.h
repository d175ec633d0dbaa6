#pragma once

#include <vector>

#include "physics/CPoolMechanism.h"
#include "rules/stage/mechanism/CHeroMechanismNotify.h"
#include "rules/stage/mechanism/MechanismState.h"

enum class HeroEventType { Show = 0, Teleport = 1, Move = 2 };

// Something that happens to a ball while all the switches that feed it are on. Reference counted; hold it in a PoolRef.
class CHeroTriggerEventBase {
 public:
  static constexpr int kNoBall = -1;

  CHeroTriggerEventBase() = default;
  CHeroTriggerEventBase(const CHeroTriggerEventBase&) = delete;
  CHeroTriggerEventBase& operator=(const CHeroTriggerEventBase&) = delete;

  int AddRef() { return ++references_; }
  int Release();

  virtual HeroEventType GetType() const = 0;
  virtual int GetAssociatedBall() const = 0;
  // Whether it can still act.
  virtual bool IsValid() const = 0;
  // Whether its ball counts as present even while it is hidden.
  virtual bool IsVirtualOnPool() const { return false; }
  virtual CPoolTrack* GetEventTrack() const { return nullptr; }
  virtual void NotifyFallInHole(int, bool) {}

  void SetNotfiy(CHeroMechanismNotify* notify) { notify_ = notify; }
  // Applies the present state to the helper's table.
  void SetHelper(CPoolMechanismHelper* helper);
  // One more switch feeds it.
  void IncreaseActiveValue() { ++needed_; }
  bool IsActived() const { return needed_ >= 1 && switchesOn_ >= needed_; }
  // One of its switches has changed. True when that did something to the ball.
  bool Trigger(bool on);
  void ResetStatus();
  bool IsDisableNotify() const { return helper_ && helper_->IsDisableNotify(); }

  unsigned SaveState(void* buffer, unsigned length) const;
  bool RestoreState(const void* buffer, unsigned length);

 protected:
  virtual ~CHeroTriggerEventBase() = default;

  // False when there is nothing left to change.
  virtual bool OnStatusChanged(bool active) = 0;
  virtual void OnResetStatus() = 0;
  virtual void OnSetHelper() = 0;
  virtual void OnSaveState(MechanismStateWriter& writer) const = 0;
  virtual void OnRestoreState(MechanismStateReader& reader) = 0;

  CPoolMechanismHelper* Helper() const { return helper_.get(); }
  // Null during a prediction.
  CHeroMechanismNotify* Listener() const { return IsDisableNotify() ? nullptr : notify_; }

 private:
  PoolRef<CPoolMechanismHelper> helper_;
  CHeroMechanismNotify* notify_ = nullptr;
  int references_ = 1;
  std::int32_t needed_ = 0;
  std::int32_t switchesOn_ = 0;
};

// The events of one switch, in the order of adding.
class CHeroTriggerEvents {
 public:
  void AddEvent(CHeroTriggerEventBase* event);
  void Clear();

  // True when any event changed.
  bool Trigger(bool on);
  void SetHelper(CPoolMechanismHelper* helper);
  void ResetStatus();
  void NotifyFallInHole(int ball, bool back);
  bool IsValid() const;
  void SaveState(MechanismStateWriter& writer) const;
  void RestoreState(MechanismStateReader& reader);

  // Null after the last. Tracks are counted by themselves.
  CHeroTriggerEventBase* GetEventByIndex(unsigned index) const;
  CPoolTrack* GetTrackByIndex(unsigned index) const { return index < tracks_.size() ? tracks_[index].get() : nullptr; }

  auto begin() const { return events_.begin(); }
  auto end() const { return events_.end(); }

 private:
  std::vector<PoolRef<CHeroTriggerEventBase>> events_;
  std::vector<PoolRef<CPoolTrack>> tracks_;
};
