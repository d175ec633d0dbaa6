#pragma once

#include "net/messages/Message.h"

namespace standin {

// One client's TCP connection, with framing and heartbeats taken care of.
class Connection {
 public:
  virtual ~Connection() = default;

  // A whole message: head and record. Ignored once the connection is closing.
  virtual void SendBytes(wire::ByteView message) = 0;
  template <class Message>
  void Send(const Message& message) {
    SendBytes(MPMSG::Encode(message));
  }

  // Close lets what is queued go out first; Cut does not. The session hears of either later, never inside the call.
  virtual void Close() = 0;
  virtual void Cut() = 0;
};

// What serves a connection. The connection owns it.
class Session {
 public:
  virtual ~Session() = default;

  // Gets a message of at least its head. False drops the client.
  virtual bool OnMessage(wire::ByteView message) = 0;
  // The last call. It is not made when the whole server stops.
  virtual void OnClosed() = 0;
};

// Calls `handler` with the record if the message is one of `Messages`. Nothing when it is none of them; otherwise
// whether it was whole.
template <class... Messages>
std::optional<bool> Dispatch(wire::ByteView message, auto handler) {
  std::optional<bool> whole;
  const MPMSG::MsgId id = MPMSG::IdOf(message);
  static_cast<void>(((id == Messages::kId && (whole = MPMSG::Deliver<Messages>(message, handler))) || ...));
  return whole;
}

}  // namespace standin
