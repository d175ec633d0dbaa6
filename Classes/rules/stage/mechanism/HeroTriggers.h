#pragma once

#include "rules/stage/mechanism/CHeroTriggerEvents.h"

// An event that puts its ball into one of two states, until the ball goes into a pocket.
class HeroBallEvent : public CHeroTriggerEventBase {
 public:
  void BindBall(int ball) { ball_ = ball; }

  int GetAssociatedBall() const override { return ball_; }
  bool IsValid() const override { return !gone_; }
  void NotifyFallInHole(int ball, bool back) override;

 protected:
  // Whether the ball is in the state that the switches cause.
  bool IsSwitched() const { return switched_; }
  virtual void Apply(CPoolMechanismHelper& helper) const = 0;

 private:
  bool OnStatusChanged(bool active) override;
  void OnResetStatus() override;
  void OnSetHelper() override { OnStatusChanged(switched_); }
  void OnSaveState(MechanismStateWriter& writer) const override { writer.Put(MechanismFlags{gone_, switched_}); }
  void OnRestoreState(MechanismStateReader& reader) override;

  int ball_ = kNoBall;
  bool gone_ = false;
  bool switched_ = false;
};

struct CHeroTriggerShowData {
  bool defaultShown = false;
};

// Makes a hidden ball appear, or one that is shown by default disappear.
class CHeroTriggerShow final : public HeroBallEvent {
 public:
  void SetDefaultShow(bool shown) { data_.defaultShown = shown; }
  bool IsDefaultShow() const { return data_.defaultShown; }
  bool IsShow() const { return IsSwitched() != data_.defaultShown; }

  HeroEventType GetType() const override { return HeroEventType::Show; }
  bool IsVirtualOnPool() const override { return IsValid(); }
  void NotifyFallInHole(int ball, bool back) override;

 private:
  void Apply(CPoolMechanismHelper& helper) const override { helper.SetBallOnPool(GetAssociatedBall(), IsShow()); }

  CHeroTriggerShowData data_;
};

struct CHeroTriggerTeleportData {
  VectorF2 one;
  VectorF2 another;
};

// Puts a ball at its second position when the switches go on, and at its first when they go off.
class CHeroTriggerTeleport final : public HeroBallEvent {
 public:
  void SetTeleportPos(const VectorF2* one, const VectorF2* another) { data_ = {*one, *another}; }
  VectorF2 GetOnePos() const { return data_.one; }
  VectorF2 GetAnotherPos() const { return data_.another; }
  bool IsAtAnother() const { return IsSwitched(); }

  HeroEventType GetType() const override { return HeroEventType::Teleport; }

 private:
  void Apply(CPoolMechanismHelper& helper) const override;

  CHeroTriggerTeleportData data_;
};

struct CHeroTriggerMoveData {
  bool on = false;
  PoolRef<CPoolTrack> track;
  bool defaultOn = false;
};

// Starts the track that carries a fixed ball, or stops one that runs by default.
class CHeroTriggerMove final : public CHeroTriggerEventBase {
 public:
  // The track's present state becomes the one that every game starts from.
  void AttachTrack(CPoolTrack* track);
  void SetDefaultTurnOn(bool on) { data_.on = data_.defaultOn = on; }
  bool IsDefaultTurnOn() const { return data_.defaultOn; }
  bool IsTurnOn() const { return data_.on; }

  HeroEventType GetType() const override { return HeroEventType::Move; }
  int GetAssociatedBall() const override { return data_.track ? data_.track->GetBindBall() : kNoBall; }
  bool IsValid() const override { return true; }
  CPoolTrack* GetEventTrack() const override { return data_.track.get(); }

 private:
  bool OnStatusChanged(bool active) override;
  void OnResetStatus() override;
  void OnSetHelper() override { OnStatusChanged(data_.on != data_.defaultOn); }
  void OnSaveState(MechanismStateWriter& writer) const override;
  void OnRestoreState(MechanismStateReader& reader) override;

  CHeroTriggerMoveData data_;
};
