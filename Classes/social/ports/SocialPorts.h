// What the social windows ask of the lobby.
#pragma once

class VisitorPort {
 public:
  // LimitedTips::I_VisitorCantSupply: for a visitor it shows the notice and gives true.
  virtual bool I_VisitorCantSupply() = 0;

 protected:
  ~VisitorPort() = default;
};
