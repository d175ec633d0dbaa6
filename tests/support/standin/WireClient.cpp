/*
 * Speaks the servers' package format over a plain TCP connection to the loopback address. Sending
 * packs a message and writes it; Receive feeds what arrives to the splitter until a package is
 * whole. Await sets aside the messages it did not ask for in passedOver_, and Next empties that
 * queue before it turns to the socket, so the order of arrival is kept.
 */
#include "tests/support/standin/WireClient.h"

#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "net/messages/SessionMessages.h"
#include "net/socket/CNcSockAddr.h"

namespace test {
namespace {

// Only a hang takes this long.
constexpr std::uint32_t kPatienceMs = 120'000;

}  // namespace

wire::Bytes PaddedHello(std::uint32_t size) {
  const wire::Bytes message = MPMSG::Encode(MPMSG::MsgMBI{});
  NCLIB::CNcPackage package;
  package.Package(message.data(), static_cast<std::uint32_t>(message.size()));
  wire::Bytes bytes(package.Bytes().begin(), package.Bytes().end());
  bytes.resize(size);
  // The package starts with its own length, which must be rewritten to count the zeros that resize
  // added. The size must not be below that of the packed hello, or resize cuts the message itself.
  std::memcpy(bytes.data(), &size, sizeof size);
  return bytes;
}

WireClient::WireClient(std::uint32_t port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const int on = 1;
  // Small messages go out at once instead of waiting for earlier ones to be acknowledged.
  setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  NCLIB::CNcSockAddr address;
  NCLIB::NcIpToSockAddr("127.0.0.1", static_cast<std::uint16_t>(port), address, false);
  if (connect(socket_, address.Raw(), address.GetAddrLength()) != 0) throw std::runtime_error("cannot connect");
}

WireClient::~WireClient() { close(socket_); }

// Writing to a connection that the server has closed would raise SIGPIPE and end the test program
// without this flag.
void WireClient::SendRaw(wire::ByteView bytes) { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

void WireClient::SendMessage(wire::ByteView message) {
  NCLIB::CNcPackage package;
  package.Package(message.data(), static_cast<std::uint32_t>(message.size()));
  SendRaw(package.Bytes());
}

std::optional<wire::Bytes> WireClient::Receive() {
  const std::uint32_t start = NCLIB::NcGetTickCount();
  NCLIB::CNcPackage package;
  // One recv can bring several packages, so the splitter is asked first and the socket only when
  // no whole package is left.
  while (received_.Next(package) != NCLIB::PackageSplitter::Result::Package) {
    // Heartbeats are bytes but no message, so the patience runs on across them; poll keeps recv from outwaiting it.
    const std::uint32_t waited = NCLIB::NcGetTickCount() - start;
    pollfd readable{.fd = socket_, .events = POLLIN, .revents = 0};
    // After 30,000 ms of waiting, poll gets the other 90,000. Once the limit is reached the
    // unsigned difference could wrap round, so poll is skipped and the result counts as a timeout.
    const int ready = waited < kPatienceMs ? poll(&readable, 1, static_cast<int>(kPatienceMs - waited)) : 0;
    if (ready == 0) throw std::runtime_error("the server does not answer");
    if (ready < 0 && errno == EINTR) continue;
    const auto space = received_.FreeSpace();
    const auto count = recv(socket_, space.data(), space.size(), 0);
    // Zero is an orderly end and -1 an error such as a reset; both are reported as closed.
    if (count <= 0) return std::nullopt;
    received_.Received(static_cast<std::size_t>(count));
  }
  return wire::Bytes(package.Bytes().begin(), package.Bytes().end());
}

std::optional<wire::Bytes> WireClient::Next() {
  if (passedOver_.empty()) return Receive();
  wire::Bytes message = std::move(passedOver_.front());
  passedOver_.pop_front();
  return message;
}

wire::Bytes WireClient::Await(MPMSG::MsgId id) {
  // Goes through the kept messages first, oldest to newest, and reads a new one only at their end.
  // With A and B kept and C wanted, it passes both, receives C, appends it and takes it out again,
  // leaving A and B in order.
  for (std::size_t at = 0;; ++at) {
    if (at == passedOver_.size()) {
      auto message = Receive();
      if (!message) throw std::runtime_error("closed before message " + std::to_string(static_cast<int>(id)));
      passedOver_.push_back(std::move(*message));
    }
    if (MPMSG::IdOf(passedOver_[at]) != id) continue;
    wire::Bytes message = std::move(passedOver_[at]);
    passedOver_.erase(passedOver_.begin() + static_cast<std::ptrdiff_t>(at));
    return message;
  }
}

void WireClient::AwaitClose() {
  while (Next()) {
  }
}

MPMSG::UserInfo WireClient::LogIn(const StandIn::Account& account) {
  return Ask<MPMSG::MsgUIF>(MPMSG::MsgULG{.userId = account.id, .passwordDigest = account.passwordDigest}).info;
}

}  // namespace test
