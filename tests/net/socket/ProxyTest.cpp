#include <fmt/format.h>

#include "engine/io/FileIo.h"
#include "tests/net/socket/SocketFixture.h"
#include "tests/support/play/Process.h"

namespace test {
namespace {

struct ProxyCase {
  const char* type;
  bool needsLogin;
};

class Proxy : public SocketTest, public testing::WithParamInterface<ProxyCase> {
 protected:
  Proxy() {
    // Keeps the port from other tests until the proxy, which also reuses addresses, listens on it.
    const int on = 1;
    setsockopt(reservation_.Descriptor(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    proxy_.emplace(GetParam().type == std::string_view("socks5") ? SocksCommand() : HttpCommand());
  }

  std::vector<std::string> SocksCommand() const {
    std::vector<std::string> command{"microsocks", "-i", "127.0.0.1", "-p", std::to_string(reservation_.Port())};
    if (GetParam().needsLogin) command.insert(command.end(), {"-u", "ann", "-P", "chalk"});
    return command;
  }

  std::vector<std::string> HttpCommand() const {
    const char* const login = GetParam().needsLogin ? "BasicAuth ann chalk\n" : "";
    engine::WriteFileAtomically(
        folder_ / "conf",
        fmt::format("Listen 127.0.0.1\nPort {}\nTimeout 600\nLogLevel Critical\n{}", reservation_.Port(), login));
    return {"tinyproxy", "-d", "-c", folder_ / "conf"};
  }

  bool Tunnel(std::uint16_t port, const char* password) {
    return probe_.Create() &&
           probe_.ConnectTimeoutThroughProxy("127.0.0.1", port, 21000, "127.0.0.1", reservation_.Port(),
                                             GetParam().type, password ? "ann" : nullptr, password);
  }

  TempFolder folder_;
  RawSocket reservation_ = RawSocket::Bound();
  std::optional<Process> proxy_;
};

TEST_P(Proxy, CarriesMessagesBothWaysOrFailsCleanly) {
  ASSERT_TRUE(PumpUntil([&] { return RawSocket::ConnectedTo(reservation_.Port()).IsOpen(); })) << proxy_->Log();
  const char* const password = GetParam().needsLogin ? "chalk" : nullptr;
  EXPECT_TRUE(!Tunnel(RawSocket::Bound().Port(), password) && errno == EINVAL && !probe_.IsValid());
  EXPECT_FALSE(password && (Tunnel(listener_.Port(), "wrong") || Tunnel(listener_.Port(), nullptr)));

  ASSERT_TRUE(Tunnel(listener_.Port(), password));
  peer_ = listener_.Accept();
  const wire::Bytes message = Message(MPMSG::MsgId::LDC, "7");
  peer_.Write(Framed(message));
  ASSERT_TRUE(PumpUntil([&] { return !probe_.messages.empty(); }));
  EXPECT_THAT(probe_.events, testing::ElementsAre("connect", "message"));
  probe_.SendPackMsg(MPMSG::MsgId::LDC, "7", 1);
  EXPECT_EQ(peer_.Read(Framed(message).size()), Framed(message));
}

INSTANTIATE_TEST_SUITE_P(Real, Proxy,
                         testing::Values(ProxyCase{"HTTP", false}, ProxyCase{"https", true}, ProxyCase{"socks5", false},
                                         ProxyCase{"socks5", true}));

}  // namespace
}  // namespace test
