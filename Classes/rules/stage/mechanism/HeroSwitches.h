#pragma once

#include <array>

#include "rules/stage/mechanism/CHeroMechanismBase.h"

struct CHeroMechanismPushData {
  HeroSwitchState state;
  std::uint32_t color = 0;
  MechanismRound shape;
};

struct CHeroMechanismBoundaryData {
  HeroSwitchState state;
  MechanismBoundary shape;
};

struct CHeroMechanismHoleData {
  HeroOneShotState state;
  MechanismHole shape;
};

// A switch that stands alone, with the shape that the table tests balls against.
template <class Data>
class CHeroMechanismEx : public CHeroMechanismBaseEx {
 public:
  void SetShape(const decltype(Data::shape)* shape) { data_.shape = *shape; }
  unsigned GetMechanismShape(void* buffer, unsigned length) const override {
    return CopyShape(data_.shape, buffer, length);
  }
  int GetTriggerType() const override { return 0; }

 protected:
  void OnReset() override { data_.state = {}; }

  Data data_;
};

// One that goes on and off.
template <class Data>
class HeroToggleSwitch : public CHeroMechanismEx<Data> {
 protected:
  using CHeroMechanismEx<Data>::data_;

 public:
  bool IsTurnOn() const override { return data_.state.on; }
  void Trigger(int cause) override { data_.state.Request(FlagAfter(data_.state.pending, cause)); }

 private:
  CHeroMechanismBase::Effect OnTryTakeEffect() override { return data_.state.TakeEffect(this->Events()); }
  void OnSaveState(MechanismStateWriter& writer) const override {
    writer.Put(MechanismFlags{data_.state.on, data_.state.pending});
  }
  void OnRestoreState(MechanismStateReader& reader) override {
    const auto flags = reader.Get<MechanismFlags>();
    data_.state = {.on = flags.first != 0, .pending = flags.second != 0};
  }
};

// A pad that is on while a ball rests on it.
class CHeroMechanismPush final : public HeroToggleSwitch<CHeroMechanismPushData> {
 public:
  void SetColor(std::uint32_t color) { data_.color = color; }
  std::uint32_t GetColor() const { return data_.color; }

  HeroMechanismType GetType() const override { return HeroMechanismType::Push; }
  int GetMechanismType() const override { return MechanismType::kCircle; }
  int GetTriggerType() const override { return TriggerFlag::kByCentre | TriggerFlag::kOnResting; }
};

// A section of a cushion that every hit toggles.
class CHeroMechanismBoundary final : public HeroToggleSwitch<CHeroMechanismBoundaryData> {
 public:
  HeroMechanismType GetType() const override { return HeroMechanismType::Boundary; }
  int GetMechanismType() const override { return MechanismType::kCushion; }
};

// A pocket that the first ball to fall into it turns on for good.
class CHeroMechanismHole final : public CHeroMechanismEx<CHeroMechanismHoleData> {
 public:
  HeroMechanismType GetType() const override { return HeroMechanismType::Hole; }
  int GetMechanismType() const override {
    return data_.state.spent ? MechanismType::kInactive : MechanismType::kPocket;
  }
  bool IsValid() const override { return !data_.state.spent && CHeroMechanismEx::IsValid(); }
  bool IsTurnOn() const override { return data_.state.spent; }
  void Trigger(int cause) override { data_.state.Trigger(cause); }

 private:
  Effect OnTryTakeEffect() override;
  void OnSaveState(MechanismStateWriter& writer) const override { data_.state.Save(writer); }
  void OnRestoreState(MechanismStateReader& reader) override { data_.state.Restore(reader); }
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
