#pragma once

// A message is its id, a zero word and a record. The records are in the other headers of this folder, by server.
//
//   SendPackMsg(MPMSG::MsgOLG{.userId = userId});
//
//   switch (MPMSG::IdOf(message)) {
//     case MPMSG::MsgId::GST: return MPMSG::Deliver(message, this, &GameSocket::OnGST);

#include "net/messages/Layout.h"
#include "net/messages/MsgId.h"

namespace MPMSG {

struct NORMALPACKAGE {
  MsgId id = MsgId::None;

  static constexpr void Fields(auto& io, auto& self) { io(self.id, Pad<4>); }
};
inline constexpr std::size_t kHeadSize = wire::SizeOf<NORMALPACKAGE>;

inline MsgId IdOf(wire::ByteView message) { return wire::Read<NORMALPACKAGE>(message).value_or(NORMALPACKAGE{}).id; }

inline wire::ByteView BodyOf(wire::ByteView message) { return message.subspan(std::min(kHeadSize, message.size())); }

inline wire::Bytes EncodeRaw(MsgId id, wire::ByteView body) {
  wire::Bytes bytes = wire::Write(NORMALPACKAGE{id});
  wire::AppendBytes(bytes, body);
  return bytes;
}

void WalkRecord(auto& io, auto& record) {
  if constexpr (requires { record.Layout(io, record); }) {
    record.Layout(io, record);
  } else {
    io(record);
  }
}

template <class Message>
wire::Bytes Encode(const Message& record) {
  wire::Bytes bytes = wire::Write(NORMALPACKAGE{Message::kId});
  LayoutWriter writer(bytes);
  WalkRecord(writer, record);
  return bytes;
}

// Without a record the message was either truncated, which is a protocol error, or whole but unusable (a list of
// records that are too small, say), which is ignored.
template <class Message>
struct Decoded {
  std::optional<Message> record;
  bool truncated = false;
};

// Bytes behind the record are ignored.
template <class Message>
Decoded<Message> DecodeBody(wire::ByteView body) {
  Message record{};
  LayoutReader reader(body);
  WalkRecord(reader, record);
  if (reader.Truncated() || reader.Unusable()) return {std::nullopt, reader.Truncated()};
  return {std::move(record)};
}

template <class Message>
std::optional<Message> Decode(wire::ByteView message) {
  return DecodeBody<Message>(BodyOf(message)).record;
}

// Calls the handler with the message's record, if that is usable. False when the message is truncated.
template <class Message>
bool Deliver(wire::ByteView message, auto&& handler) {
  const Decoded<Message> decoded = DecodeBody<Message>(BodyOf(message));
  if (decoded.record) handler(*decoded.record);
  return !decoded.truncated;
}

template <class Receiver, class Message>
bool Deliver(wire::ByteView message, Receiver* receiver, void (Receiver::*handler)(const Message&)) {
  return Deliver<Message>(message, [&](const Message& record) { (receiver->*handler)(record); });
}

}  // namespace MPMSG
