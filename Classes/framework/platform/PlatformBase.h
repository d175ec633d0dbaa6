#pragma once

#include <functional>
#include <string>

#include "engine/core/Immortal.h"
#include "framework/base/Port.h"

// A distribution platform that sells the real-money packs itself. This one, the default, sells nothing, so the store
// takes its price list from the web server and orders through it.
class PlatformBase {
 public:
  // Gets an empty text for success.
  using PayCallback = std::function<void(const std::string& result)>;

  struct Order {
    int payType = 0;
    std::string orderId;
    std::string product;
    int count = 0;
    std::string billingPoint;
  };

  virtual ~PlatformBase() = default;

  virtual bool PlatformHavePay() { return false; }
  // Whether a waiting dialog is shown while ordering.
  virtual bool PlatformHavePayLoading() { return true; }
  virtual bool PlatformHavePayCallBack() { return true; }
  // The store uses the platform's price list when neither of these is empty.
  virtual std::string PlatformGetPayList() { return {}; }
  virtual std::string PlatformGetPropFileName() { return {}; }
  // Whether a purchase was started.
  virtual bool PlatformBuyProp(PayCallback /*callback*/, const Order& /*order*/) { return false; }
  virtual void PlatformBuyPropCallback(const std::string& /*result*/) {}

  // What the platform's orders carry as "puser" and "ptype".
  const std::string& GetUserName() const { return userName_; }
  int GetTypeNumber() const { return typeNumber_; }

 protected:
  std::string userName_;
  int typeNumber_ = 0;
};

// The platform that has wired itself to the port, or else the default one.
inline PlatformBase* GetPlatformBase() {
  PlatformBase* const wired = Port<PlatformBase>::Get();
  return wired ? wired : &engine::Immortal<PlatformBase>();
}
