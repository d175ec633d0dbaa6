#pragma once

// The socket through which a layer calls a higher one. The lower layer declares `Interface` in its ports/ folder, the
// higher one implements it, and the application wires the two:
//
//   Port<RechargePort>::Wire(&recharge);
//   if (auto* recharge = Port<RechargePort>::Get()) recharge->ShowRecharge(kind);
//
// Main thread only. The implementation must outlive its wiring.
template <class Interface>
class Port {
 public:
  static void Wire(Interface* implementation) { implementation_ = implementation; }

  // Null while the port is not wired.
  static Interface* Get() { return implementation_; }

 private:
  static inline Interface* implementation_ = nullptr;
};
