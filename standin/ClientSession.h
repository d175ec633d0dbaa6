#pragma once

#include "standin/World.h"

namespace standin {

// What the sessions of all servers share: who has logged in, and the faults that tests ask for.
class ClientSession : public Session {
 public:
  ClientSession(World& world, Connection& connection);

  Connection& Link() const { return connection_; }
  // 0 until logged in.
  UserId User() const { return account_ ? account_->id : 0; }
  // "login", "room" or "table".
  virtual std::string_view Server() const = 0;

  bool OnMessage(wire::ByteView message) final;
  void OnClosed() final;

 protected:
  // False drops the client.
  virtual bool Serve(wire::ByteView message) = 0;
  virtual void Refuse(MPMSG::MsgId request, std::uint16_t code) = 0;
  virtual void OnLeft() = 0;

  // Nothing when the key is right, else the code that refuses the login.
  std::optional<std::uint16_t> CheckKey(const MPMSG::MsgUPC& login) const;
  void SendUserInfo();

  World& world_;
  Connection& connection_;
  Account* account_ = nullptr;
};

}  // namespace standin
