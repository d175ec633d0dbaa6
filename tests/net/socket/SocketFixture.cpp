#include "tests/net/socket/SocketFixture.h"

#include <netinet/tcp.h>
#include <unistd.h>

#include <random>

namespace test {

using namespace NCLIB;

namespace {

CNcSockAddr AddressOf(const char* host, std::uint16_t port) {
  CNcSockAddr address;
  NcInetStrtoN(host, address);
  address.SetPort(port);
  return address;
}

// A datagram that makes the round trip proves that the network thread has been through a whole cycle.
class Echo : public CNcSocket {
 public:
  void RoundTrip() {
    heard_ = false;
    CNcSockAddr self;
    ASSERT_TRUE(GetSockName(self));
    SendTo("x", 1, self.GetPort(), "127.0.0.1");
    ASSERT_TRUE(PumpUntil([this] { return heard_; }));
  }

 private:
  void OnReceive() override {
    char byte = 0;
    heard_ = ReceiveFromNoWait(&byte, 1, nullptr, nullptr) == 1;
  }

  bool heard_ = false;
};

}  // namespace

RawSocket& RawSocket::operator=(RawSocket other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

RawSocket::~RawSocket() {
  if (IsOpen()) close(descriptor_);
}

RawSocket RawSocket::Bound(const char* host, std::uint16_t port) {
  const CNcSockAddr address = AddressOf(host, port);
  RawSocket bound(socket(address.Family(), SOCK_STREAM | SOCK_CLOEXEC, 0));
  return ::bind(bound.descriptor_, address.Raw(), address.GetAddrLength()) == 0 ? std::move(bound) : RawSocket();
}

RawSocket RawSocket::Listening(const char* host, std::uint16_t port) {
  RawSocket bound = Bound(host, port);
  listen(bound.descriptor_, SOMAXCONN);
  return bound;
}

RawSocket RawSocket::ConnectedTo(std::uint16_t port) {
  const CNcSockAddr address = AddressOf("127.0.0.1", port);
  RawSocket client(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  return connect(client.descriptor_, address.Raw(), address.GetAddrLength()) == 0 ? std::move(client) : RawSocket();
}

std::uint16_t RawSocket::Port() const { return NcLocalAddress(descriptor_).value().GetPort(); }

RawSocket RawSocket::Accept() const {
  RawSocket accepted(accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC));
  const int on = 1;
  setsockopt(accepted.descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return accepted;
}

void RawSocket::Write(wire::ByteView bytes) const {
  EXPECT_TRUE(PumpUntil([&] {
    const auto sent = send(descriptor_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent > 0) bytes = bytes.subspan(static_cast<std::size_t>(sent));
    return bytes.empty() || (sent < 0 && errno != EAGAIN);
  }));
}

wire::Bytes RawSocket::Read(std::size_t count) const {
  wire::Bytes bytes(count);
  std::size_t done = 0;
  EXPECT_TRUE(PumpUntil([&] {
    const auto received = recv(descriptor_, bytes.data() + done, count - done, MSG_DONTWAIT);
    if (received > 0) done += static_cast<std::size_t>(received);
    return done == count || received == 0 || (received < 0 && errno != EAGAIN);
  }));
  bytes.resize(done);
  return bytes;
}

void RawSocket::Reset() {
  const linger abort{1, 0};
  setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  *this = RawSocket();
}

void Probe::Note(std::string event) {
  EXPECT_EQ(NcGetCurrentThreadId(), home_) << event;
  events.push_back(std::move(event));
}

void Probe::OnConnect() {
  CNcBaseObjectEx::OnConnect();
  Note("connect");
}

void Probe::OnClose() {
  CNcBaseObjectEx::OnClose();
  if (HasConnected()) Note("close");
  onClose();
}

void Probe::OnConnFailEx() {
  CNcBaseObjectEx::OnConnFailEx();
  Note("fail");
}

void Probe::OnHeartBeat() {
  Note("beat");
  CNcBaseObjectEx::OnHeartBeat();
}

void Probe::OnTimeout(NcTimerId id) {
  Note("timer " + std::to_string(id));
  CNcBaseObjectEx::OnTimeout(id);
}

bool Probe::DisPatchMessage(wire::ByteView message) {
  Note("message");
  messages.emplace_back(message.begin(), message.end());
  return onMessage(message);
}

SocketTest::SocketTest() {
  NcSetTickSource([] { return 0xFFFFFFFFu - 40; });
  NcStartNetwork();
}

void SocketTest::Connect() {
  probe_.CustomCreate("127.0.0.1", listener_.Port());
  peer_ = listener_.Accept();
  ASSERT_TRUE(PumpUntil([this] { return probe_.IsConnected(); }));
}

bool PumpUntil(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    usleep(100);
    NcPumpEvents();
  }
  return true;
}

void Settle() {
  Echo echo;
  ASSERT_TRUE(echo.Create(0, SOCK_DGRAM, "127.0.0.1"));
  // The first may ride on a cycle that began before the call.
  echo.RoundTrip();
  echo.RoundTrip();
}

void Advance(std::uint32_t ms) {
  NcSocketAdvanceTime(ms);
  Settle();
}

wire::Bytes Framed(wire::ByteView payload) {
  CNcPackage package;
  EXPECT_TRUE(package.Package(payload.data(), static_cast<std::uint32_t>(payload.size())));
  return {package.Bytes().begin(), package.Bytes().end()};
}

wire::Bytes Message(MPMSG::MsgId id, std::string_view body) { return MPMSG::EncodeRaw(id, wire::AsBytes(body)); }

wire::Bytes Noise(std::size_t size) {
  wire::Bytes bytes(size);
  std::minstd_rand random;
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random() >> 8);
  return bytes;
}

}  // namespace test
