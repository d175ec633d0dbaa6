#pragma once

#include <memory>
#include <string>

#include "rules/stage/mechanism/CHeroTriggerEvents.h"

enum class HeroMechanismType { Star = 0, Push = 1, Boundary = 2, Hole = 3, Double = 4 };

// The shapes of GetMechanismShape, in view units.
using MechanismRound = CircleShape;
using MechanismBoundary = CushionShape;
using MechanismHole = PocketShape;

// Which halves of a paired pad are not drawn.
struct CHeroMechanismPropInfo {
  bool firstHidden = false;
  bool secondHidden = false;
};

// What a mechanism keeps whatever its kind. The two halves of a paired pad share one.
struct HeroMechanismCore {
  virtual ~HeroMechanismCore() = default;

  int references = 1;
  PoolRef<CPoolMechanismHelper> helper;
  CHeroMechanismNotify* notify = nullptr;
  std::unique_ptr<CHeroMechanismPropInfo> propInfo;
  CHeroMechanismBase* previous = nullptr;
  CHeroMechanismBase* next = nullptr;
  std::string name;
  CHeroTriggerEvents events;
};

// A star or a switch of a puzzle stage. The switches of one event group are chained and share their events; the first,
// the main one, resets and saves them. All stars of a stage form one chain. Reference counted; hold it in a PoolRef.
class CHeroMechanismBase : public CPoolMechanism {
 public:
  CHeroMechanismBase(const CHeroMechanismBase&) = delete;
  CHeroMechanismBase& operator=(const CHeroMechanismBase&) = delete;

  int AddRef() override { return ++core_.references; }
  int Release() override;
  void SetHelper(CPoolMechanismHelper* helper) override;
  void Reset() override;
  unsigned SaveState(void* buffer, unsigned length) const override;
  // Too few bytes change nothing.
  void RestoreState(const void* buffer, unsigned length) override;
  int TryTakeEffect() override;
  void NotifyFallInHole(int ball, bool back) override;
  CPoolTrack* GetSelfTrack() override { return nullptr; }
  CPoolTrack* GetEventTrack(int index, bool mainOnly) override;

  virtual HeroMechanismType GetType() const = 0;
  // Whether it can still do anything.
  virtual bool IsValid() const { return core_.events.IsValid(); }
  virtual bool IsTurnOn() const { return false; }
  virtual bool IsMainMechanism() const { return !core_.previous; }
  // Itself for 0; of a paired pad, its halves for 0 and 1. Else null.
  virtual CHeroMechanismBase* GetAssociatedMechanism(unsigned index) { return index == 0 ? this : nullptr; }

  const char* GetName() const { return core_.name.c_str(); }
  void SetName(std::string_view name) { core_.name = name; }
  const CHeroMechanismPropInfo* GetPropInfo() const { return core_.propInfo.get(); }
  void AttachPropInfo(std::unique_ptr<CHeroMechanismPropInfo> info) { core_.propInfo = std::move(info); }
  CHeroMechanismBase* GetPrevMechanism() const { return core_.previous; }
  CHeroMechanismBase* GetNextMechanism() const { return core_.next; }
  void SetPrevMechanism(CHeroMechanismBase* mechanism) { core_.previous = mechanism; }
  void SetNextMechanism(CHeroMechanismBase* mechanism) { core_.next = mechanism; }
  CHeroMechanismNotify* GetMechanismNotify() const { return core_.notify; }
  void SetMechanismNotify(CHeroMechanismNotify* notify) { core_.notify = notify; }
  bool IsDisableNotify() const { return core_.helper && core_.helper->IsDisableNotify(); }

  // A star has none.
  const CHeroTriggerEvents& GetEvents() const { return core_.events; }
  CHeroTriggerEventBase* GetEventByIndex(unsigned index) const { return core_.events.GetEventByIndex(index); }
  void AddEvent(CHeroTriggerEventBase* event) { core_.events.AddEvent(event); }

  enum class Effect { None = -1, OnEvents = 0, OnItself = 1 };

 protected:
  // The last release deletes `core`, which must own this object.
  explicit CHeroMechanismBase(HeroMechanismCore& core) : core_(core) {}
  ~CHeroMechanismBase() = default;

  virtual Effect OnTryTakeEffect() = 0;
  virtual void OnReset() = 0;
  virtual void OnSetHelper(CPoolMechanismHelper* helper) { core_.helper = PoolRef(helper); }
  virtual void OnSaveState(MechanismStateWriter& writer) const = 0;
  virtual void OnRestoreState(MechanismStateReader& reader) = 0;

  CHeroTriggerEvents& Events() { return core_.events; }

  static unsigned CopyShape(const auto& shape, void* buffer, unsigned length) {
    return WriteMechanismBytes(buffer, length, [&](MechanismStateWriter& writer) { writer.Put(shape); });
  }

 private:
  HeroMechanismCore& core_;
};

// A mechanism that stands alone.
class CHeroMechanismBaseEx : private HeroMechanismCore, public CHeroMechanismBase {
 protected:
  CHeroMechanismBaseEx() : CHeroMechanismBase(static_cast<HeroMechanismCore&>(*this)) {}
};

// The new state of a flag that hears a TriggerCause.
inline bool FlagAfter(bool flag, int cause) { return cause < 0 ? !flag : cause > 0; }

// The state of a switch that can go on and off again and again. Changes wait for the end of the table's step.
struct HeroSwitchState {
  void Request(bool wanted);
  // A change that was taken back within the step still pulses the events.
  CHeroMechanismBase::Effect TakeEffect(CHeroTriggerEvents& events);

  bool on = false;
  bool pending = false;
  bool changePending = false;
};

// The state of a mechanism that acts only once.
struct HeroOneShotState {
  void Trigger(int cause) { triggered = triggered || cause != TriggerCause::kVacant; }
  // True the one time that it acts.
  bool TryFire();
  void Save(MechanismStateWriter& writer) const { writer.Put(MechanismFlags{spent, triggered}); }
  void Restore(MechanismStateReader& reader);

  bool spent = false;
  bool triggered = false;
};
