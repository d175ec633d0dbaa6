#pragma once

#include "net/messages/RoomMessages.h"
#include "standin/ClientSession.h"
#include "standin/room/RoomServer.h"

namespace standin {

// A connection to a room's port; its UPC says whether it wants the room or a table. This serves the login and the bag,
// and hands everything else to the tables.
class RoomSession final : public ClientSession, private TableLink {
 public:
  RoomSession(World& world, const RoomServer& room, Connection& connection)
      : ClientSession(world, connection), room_(room) {}

  std::string_view Server() const override { return role_ == MPMSG::LoginRole::Room ? "room" : "table"; }

 private:
  bool Serve(wire::ByteView message) override;
  void Refuse(MPMSG::MsgId request, std::uint16_t code) override;
  void OnLeft() override { world_.tables.Disconnect(*this); }

  void Send(wire::Bytes message) override { connection_.SendBytes(message); }
  void Close() override { connection_.Close(); }

  void On(const MPMSG::MsgUPC& login);
  void On(const MPMSG::MsgLGN&) { connection_.Send(MPMSG::MsgRoomAccepted{}); }
  void On(const MPMSG::MsgQII&) { connection_.Send(account_->BagMessage()); }
  void On(const MPMSG::MsgBUY& request) { Buy(request.kId, request.prop, Currency::Coins); }
  void On(const MPMSG::MsgBPD& request) { Buy(request.kId, request.prop, Currency::Gems); }
  void Buy(MPMSG::MsgId request, const MPMSG::PropAmount& prop, Currency currency);

  const RoomServer& room_;
  MPMSG::LoginRole role_ = MPMSG::LoginRole::Room;
};

}  // namespace standin
