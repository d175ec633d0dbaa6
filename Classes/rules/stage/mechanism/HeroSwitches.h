#pragma once

#include <array>

#include "rules/stage/mechanism/CHeroMechanismBase.h"

// A switch that stands alone, with the shape that the table tests balls against.
template <class Shape>
class CHeroMechanismEx : public CHeroMechanismBaseEx {
 public:
  void SetShape(const Shape* shape) { shape_ = *shape; }
  unsigned GetMechanismShape(void* buffer, unsigned length) const override { return CopyShape(shape_, buffer, length); }
  int GetTriggerType() const override { return 0; }

 private:
  Shape shape_;
};

// One that goes on and off.
template <class Shape>
class HeroToggleSwitch : public CHeroMechanismEx<Shape> {
 public:
  bool IsTurnOn() const override { return state_.on; }
  void Trigger(int cause) override { state_.Request(FlagAfter(state_.pending, cause)); }

 private:
  CHeroMechanismBase::Effect OnTryTakeEffect() override { return state_.TakeEffect(this->Events()); }
  void OnReset() override { state_ = {}; }
  void OnSaveState(MechanismStateWriter& writer) const override {
    writer.Put(MechanismFlags{state_.on, state_.pending});
  }
  void OnRestoreState(MechanismStateReader& reader) override {
    const auto flags = reader.Get<MechanismFlags>();
    state_ = {.on = flags.first != 0, .pending = flags.second != 0};
  }

  HeroSwitchState state_;
};

// A pad that is on while a ball rests on it.
class CHeroMechanismPush final : public HeroToggleSwitch<MechanismRound> {
 public:
  void SetColor(std::uint32_t color) { color_ = color; }
  std::uint32_t GetColor() const { return color_; }

  HeroMechanismType GetType() const override { return HeroMechanismType::Push; }
  int GetMechanismType() const override { return MechanismType::kCircle; }
  int GetTriggerType() const override { return TriggerFlag::kByCentre | TriggerFlag::kOnResting; }

 private:
  std::uint32_t color_ = 0;
};

// A section of a cushion that every hit toggles.
class CHeroMechanismBoundary final : public HeroToggleSwitch<MechanismBoundary> {
 public:
  HeroMechanismType GetType() const override { return HeroMechanismType::Boundary; }
  int GetMechanismType() const override { return MechanismType::kCushion; }
};

// A pocket that the first ball to fall into it turns on for good.
class CHeroMechanismHole final : public CHeroMechanismEx<MechanismHole> {
 public:
  HeroMechanismType GetType() const override { return HeroMechanismType::Hole; }
  int GetMechanismType() const override { return state_.spent ? MechanismType::kInactive : MechanismType::kPocket; }
  bool IsValid() const override { return !state_.spent && CHeroMechanismEx::IsValid(); }
  bool IsTurnOn() const override { return state_.spent; }
  void Trigger(int cause) override { state_.Trigger(cause); }

 private:
  Effect OnTryTakeEffect() override;
  void OnReset() override { state_ = {}; }
  void OnSaveState(MechanismStateWriter& writer) const override { state_.Save(writer); }
  void OnRestoreState(MechanismStateReader& reader) override { state_.Restore(reader); }

  HeroOneShotState state_;
};

class CHeroMechanismDoubleParent;

// One half of a paired pad: a ball on the first half turns the pair on, and a ball on the second turns it off.
class CHeroMechanismDouble final : public CHeroMechanismBase {
 public:
  explicit CHeroMechanismDouble(CHeroMechanismDoubleParent& parent);

  void SetShape(const MechanismRound* shape) { shape_ = *shape; }
  std::uint32_t GetColor() const;
  bool IsFirst() const;
  // Whether this is the half that the pair was last switched by.
  bool IsThisTurnOn() const { return IsFirst() == IsTurnOn(); }

  HeroMechanismType GetType() const override { return HeroMechanismType::Double; }
  bool IsTurnOn() const override;
  bool IsMainMechanism() const override { return IsFirst() && CHeroMechanismBase::IsMainMechanism(); }
  CHeroMechanismBase* GetAssociatedMechanism(unsigned index) override;
  int GetMechanismType() const override { return MechanismType::kCircle; }
  int GetTriggerType() const override;
  unsigned GetMechanismShape(void* buffer, unsigned length) const override { return CopyShape(shape_, buffer, length); }
  void Trigger(int cause) override;

 private:
  Effect OnTryTakeEffect() override;
  void OnReset() override;
  void OnSaveState(MechanismStateWriter& writer) const override;
  void OnRestoreState(MechanismStateReader& reader) override;

  CHeroMechanismDoubleParent& parent_;
  MechanismRound shape_;
};

// Owns the halves of a paired pad and all that they share. It lives as long as either half is referenced.
class CHeroMechanismDoubleParent final : private HeroMechanismCore {
 public:
  using Halves = std::array<PoolRef<CHeroMechanismDouble>, 2>;

  static Halves Create(std::uint32_t color);

 private:
  friend class CHeroMechanismDouble;

  struct State {
    HeroSwitchState pair;
    bool firstOccupied = false;
    bool secondOccupied = false;
  };

  explicit CHeroMechanismDoubleParent(std::uint32_t color) : color_(color) { references = 2; }

  State state_;
  std::uint32_t color_;
  CHeroMechanismDouble first_{*this};
  CHeroMechanismDouble second_{*this};
};
