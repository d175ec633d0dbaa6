#include <dlfcn.h>
#include <netdb.h>

#include "tests/net/socket/SocketFixture.h"

// The resolver of these tests: "both.test" is loopback in both families, and "nowhere.test" is unknown.
extern "C" int getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** results) {
  const auto resolve = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
  if (host == std::string_view("nowhere.test")) return EAI_NONAME;
  if (host != std::string_view("both.test")) return resolve(host, service, hints, results);
  if (const int error = resolve("127.0.0.1", service, hints, results)) return error;
  addrinfo* last = *results;
  while (last->ai_next) last = last->ai_next;
  return resolve("::1", service, hints, &last->ai_next);
}

namespace test {
namespace {

using namespace NCLIB;
using testing::ElementsAre;

class Connecting : public SocketTest {
 protected:
  // With its backlog full the listener leaves further connects unanswered.
  void MakeListenerMute() {
    listen(listener_.Descriptor(), 0);
    filler_ = RawSocket::ConnectedTo(listener_.Port());
  }

  void AwaitOutcome() {
    ASSERT_TRUE(PumpUntil([&] { return !probe_.events.empty(); }));
    Advance(60000);
  }

  RawSocket filler_;
};

class ConnectingBothFamilies : public Connecting {
 protected:
  void SetUp() override {
    if (!RawSocket::Bound("::1").IsOpen()) GTEST_SKIP() << "this machine has no IPv6 loopback";
    while (!(v6_ = RawSocket::Listening("::1", listener_.Port())).IsOpen()) listener_ = RawSocket::Listening();
  }

  RawSocket v6_;
};

TEST_F(Connecting, EveryKindOfFailureIsReportedOnceAndLater) {
  const RawSocket closedPort = RawSocket::Bound();
  for (const char* host : {"127.0.0.1", "nowhere.test", "255.255.255.255", "not:an:address"}) {
    probe_.events.clear();
    probe_.CustomCreate(host, closedPort.Port());
    EXPECT_THAT(probe_.events, testing::IsEmpty()) << host;
    AwaitOutcome();
    EXPECT_THAT(probe_.events, ElementsAre("fail")) << host;
    EXPECT_FALSE(probe_.IsValid());
  }
}

TEST_F(Connecting, GivesUpAfterFiveSeconds) {
  MakeListenerMute();
  probe_.CustomCreate("127.0.0.1", listener_.Port());
  Advance(4999);
  EXPECT_THAT(probe_.events, testing::IsEmpty());
  Advance(1);
  EXPECT_THAT(probe_.events, ElementsAre("fail"));
}

TEST_F(ConnectingBothFamilies, TakesThePreferredFamily) {
  const std::tuple<const char*, bool, bool> cases[] = {
      {"both.test", false, false}, {"both.test", true, true}, {"::1", false, true}};
  for (const auto& [host, preferIPv6, isIPv6] : cases) {
    probe_.CustomCreate(host, listener_.Port(), preferIPv6);
    ASSERT_TRUE(PumpUntil([&] { return probe_.IsConnected(); }));
    EXPECT_EQ(probe_.IsIPv6(), isIPv6) << host;
  }
}

TEST_F(ConnectingBothFamilies, FallsBackWhenTheFirstFamilyIsSilent) {
  MakeListenerMute();
  probe_.CustomCreate("both.test", listener_.Port());
  Advance(5000);
  AwaitOutcome();
  EXPECT_THAT(probe_.events, ElementsAre("connect"));
  EXPECT_TRUE(probe_.IsIPv6());
}

TEST_F(ConnectingBothFamilies, FallsBackWhenTheFirstFamilyRefusesAndFailsOnceWhenBothDo) {
  const std::uint16_t port = listener_.Port();
  shutdown(listener_.Descriptor(), SHUT_RD);
  probe_.CustomCreate("both.test", port);
  AwaitOutcome();
  EXPECT_TRUE(probe_.IsConnected() && probe_.IsIPv6());
  CNcSocket waiting;
  EXPECT_TRUE(waiting.Create_Connect("both.test", port) && waiting.IsIPv6());

  shutdown(v6_.Descriptor(), SHUT_RD);
  probe_.CustomCreate("both.test", port);
  probe_.events.clear();
  AwaitOutcome();
  EXPECT_THAT(probe_.events, ElementsAre("fail"));
}

TEST_F(Connecting, OnCloseMayCloseAgainOrReconnect) {
  Connect();
  probe_.onClose = [&] { probe_.Close(); };
  probe_.Close();
  EXPECT_EQ(probe_.Count("close"), 1);

  Connect();
  probe_.onClose = [&] { probe_.CustomCreate("127.0.0.1", listener_.Port()); };
  peer_.Reset();
  ASSERT_TRUE(PumpUntil([&] { return probe_.Count("connect") == 3; }));
  EXPECT_TRUE(probe_.IsValid());
}

TEST_F(Connecting, WaitingCallsReportByResultAndErrorNumber) {
  CNcSocket socket;
  char bytes[8] = {};
  EXPECT_TRUE(!socket.Connect("127.0.0.1", 1) && errno == EBADF);
  const RawSocket closedPort = RawSocket::Bound();
  EXPECT_TRUE(!socket.Create_Connect("127.0.0.1", closedPort.Port()) && !socket.IsValid());
  ASSERT_TRUE(socket.Create() && socket.Connect("localhost", listener_.Port()));
  peer_ = listener_.Accept();
  EXPECT_TRUE(socket.ReceiveNoWait(bytes, 4) == -1 && errno == EAGAIN);
  NcSetTickSource(nullptr);
  EXPECT_EQ(socket.ReceiveTimeout(bytes, 4, 20), -1);

  EXPECT_EQ(socket.Send("ping", 4), 4);
  peer_.Write(peer_.Read(4));
  EXPECT_EQ(socket.Receive(bytes, 4, true), 4);
  EXPECT_STREQ(bytes, "ping");
  peer_.Reset();
  EXPECT_EQ(socket.Receive(bytes, 4), 0) << "a reset reads as a close";
}

TEST_F(Connecting, AListenerAcceptsIntoAnotherSocket) {
  struct Listener : CNcSocket {
    Probe* accepted = nullptr;
    std::string host;
    std::uint16_t port = 0;
    void OnAccept() override { EXPECT_TRUE(AcceptNoWait(*accepted, &host, &port)); }
  } listener;
  listener.accepted = &probe_;
  std::string host;
  std::uint16_t port = 0;
  ASSERT_TRUE(listener.Create(0, SOCK_STREAM, "127.0.0.1") && listener.Listen() && listener.GetSockName(host, port));
  for (std::size_t round = 1; round <= 2; ++round) {
    peer_ = RawSocket::ConnectedTo(port);
    peer_.Write(Framed(Message(MPMSG::MsgId::LDC)));
    ASSERT_TRUE(PumpUntil([&] { return probe_.messages.size() == round; }));
    EXPECT_EQ(std::pair(listener.host, listener.port), std::pair(host, peer_.Port()));
  }
}

TEST_F(Connecting, DatagramsNameTheirSender) {
  CNcSocket from, to;
  CNcSockAddr fromAddress, toAddress;
  ASSERT_TRUE(from.Create(0, SOCK_DGRAM, "127.0.0.1") && from.GetSockName(fromAddress));
  ASSERT_TRUE(to.Create(0, SOCK_DGRAM, "127.0.0.1") && to.GetSockName(toAddress));
  // Without a datagram on its way the receive below would wait for good.
  ASSERT_EQ(from.SendTo("cue", 3, toAddress.GetPort(), "localhost"), 3) << "does localhost resolve to 127.0.0.1?";
  char bytes[8] = {};
  std::string host;
  std::uint16_t port = 0;
  EXPECT_EQ(to.ReceiveFrom(bytes, 8, &host, &port), 3);
  EXPECT_EQ(host + ":" + std::to_string(port) + " " + bytes,
            "127.0.0.1:" + std::to_string(fromAddress.GetPort()) + " cue");
}

}  // namespace
}  // namespace test
