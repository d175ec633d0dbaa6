#pragma once

#include <deque>
#include <stdexcept>

#include "net/messages/Common.h"
#include "net/socket/stream/PackageSplitter.h"
#include "tests/support/standin/StandIn.h"

namespace test {

// A hello whose package announces `size` bytes: what follows the compressed block is ignored by the reader.
wire::Bytes PaddedHello(std::uint32_t size);

// A bare, blocking connection to one of the stand-in's ports, for tests of the servers themselves.
class WireClient {
 public:
  explicit WireClient(std::uint32_t port);
  WireClient(const WireClient&) = delete;
  WireClient& operator=(const WireClient&) = delete;
  ~WireClient();

  void SendRaw(wire::ByteView bytes);
  void SendMessage(wire::ByteView message);
  void Send(const auto& message) { SendMessage(MPMSG::Encode(message)); }

  // The next message; nothing once the server has closed the connection.
  std::optional<wire::Bytes> Next();
  // The oldest message of that kind. Others are kept for later calls. Throws when the connection ends first.
  template <class Message>
  Message Await() {
    return MPMSG::Decode<Message>(Await(Message::kId)).value();
  }
  template <class Answer>
  Answer Ask(const auto& request) {
    Send(request);
    return Await<Answer>();
  }
  // Drops messages until the server closes.
  void AwaitClose();

  // For a look at the socket beside the calls above.
  int Descriptor() const { return socket_; }

  // On the login server, by password.
  MPMSG::UserInfo LogIn(const StandIn::Account& account);

 private:
  wire::Bytes Await(MPMSG::MsgId id);
  std::optional<wire::Bytes> Receive();

  int socket_;
  NCLIB::PackageSplitter received_;
  std::deque<wire::Bytes> passedOver_;
};

}  // namespace test
