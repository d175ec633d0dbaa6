#pragma once

#include "physics/CPoolMechanism.h"
#include "physics/math/Vector.h"

namespace KQBASE {

/// The reference count of an object that implements `Interface`. It starts at 1.
template <class Interface>
class Counted : public Interface {
 public:
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

  int AddRef() final { return ++references_; }
  int Release() final {
    const int left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  Counted() = default;
  virtual ~Counted() = default;

 private:
  int references_ = 1;
};

/// The balls behind the mechanism service: a table's own, or a prediction's copies. Everything is in view units.
class CPoolMechanismHelperInterface {
 public:
  virtual bool IsDisableNotify() const = 0;
  virtual CDNumber GetDefaultStep() const = 0;
  /// Either of `position` and `speed` may be null, which leaves it as it is.
  virtual void SetTrackBall(int ball, const Vector2* position, const Vector2* speed) = 0;
  virtual void SetBallPos(int ball, const VectorF2* position) = 0;
  virtual void SetBallOnPool(int ball, bool on) = 0;

 protected:
  ~CPoolMechanismHelperInterface() = default;
};

/// The service that mechanisms and tracks hold. It may outlive its table, and then does nothing.
class CPoolMechanismHelperEx final : public Counted<CPoolMechanismHelper> {
 public:
  static PoolRef<CPoolMechanismHelperEx> CreatePoolMechanismHelper(CPoolMechanismHelperInterface* side) {
    auto service = PoolRef<CPoolMechanismHelperEx>::Adopt(new CPoolMechanismHelperEx);
    service->SetHelper(side);
    return service;
  }

  /// Points the service at other balls, or at none. Returns the side it had.
  CPoolMechanismHelperInterface* SetHelper(CPoolMechanismHelperInterface* side) { return std::exchange(side_, side); }

  bool IsDisableNotify() const override { return side_ && side_->IsDisableNotify(); }
  CDNumber GetDefaultStep() const { return side_ ? side_->GetDefaultStep() : kOne; }

  void SetTrackBall(int ball, const Vector2* position, const Vector2* speed) {
    if (side_) side_->SetTrackBall(ball, position, speed);
  }
  void SetBallPos(int ball, const VectorF2* position) override {
    if (side_) side_->SetBallPos(ball, position);
  }
  void SetBallOnPool(int ball, bool on) override {
    if (side_) side_->SetBallOnPool(ball, on);
  }

 private:
  CPoolMechanismHelperEx() = default;

  CPoolMechanismHelperInterface* side_ = nullptr;
};

class CPoolMechanismHelperObtain {
 public:
  virtual CPoolMechanismHelperEx* GetPoolMechanismHelper() const = 0;

 protected:
  ~CPoolMechanismHelperObtain() = default;
};

}  // namespace KQBASE
