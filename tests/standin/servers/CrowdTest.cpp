// What crowds of clients that never log in cost the servers. Everything stays on loopback, and every loop is bounded.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "net/messages/SessionMessages.h"
#include "tests/support/Memory.h"
#include "tests/support/standin/WireClient.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// The address sanitizer's shadow memory swells the server's size, and its runtime needs descriptors of its own to
// check a call, so these figures mean nothing under it.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

class Client {
 public:
  explicit Client(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const timeval patience{.tv_sec = 20, .tv_usec = 0};
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    connected_ = ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  Client(Client&& other) noexcept : socket_(std::exchange(other.socket_, -1)), connected_(other.connected_) {}
  ~Client() {
    if (socket_ >= 0) ::close(socket_);
  }

  bool IsConnected() const { return connected_; }

  // Announces a message of `size` bytes and sends them, until the server cuts the connection. Returns what went out.
  std::size_t Flood(std::uint32_t size) {
    std::string bytes(64 << 10, '\x5a');
    std::memcpy(bytes.data(), &size, sizeof size);
    std::size_t sent = 0;
    while (sent < size) {
      const ssize_t count =
          ::send(socket_, bytes.data(), std::min<std::size_t>(bytes.size(), size - sent), MSG_NOSIGNAL);
      if (count <= 0) break;
      sent += static_cast<std::size_t>(count);
      bytes.replace(0, sizeof size, sizeof size, '\x5a');
    }
    return sent;
  }

 private:
  int socket_;
  bool connected_ = false;
};

// Of the whole process, all its threads.
double CpuSeconds(pid_t process) {
  std::ifstream file(fmt::format("/proc/{}/stat", process));
  std::string text((std::istreambuf_iterator<char>(file)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int number = 3; fields >> field && number <= 15; ++number) {
    if (number >= 14) ticks += std::stol(field);
  }
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double CpuShareOver(pid_t process, std::chrono::milliseconds span) {
  const double before = CpuSeconds(process);
  std::this_thread::sleep_for(span);
  return (CpuSeconds(process) - before) / std::chrono::duration<double>(span).count();
}

TEST(Crowds, IdleAndFloodingStrangersCostLittle) {
  if (kSanitized) GTEST_SKIP() << "measured without the sanitizers";
  constexpr int kIdle = 700, kFloods = 60;
  constexpr std::uint32_t kFloodBytes = 8 << 20;
  StandIn servers;
  std::vector<Client> idle;
  for (int n = 0; n < kIdle; ++n) ASSERT_TRUE(idle.emplace_back(servers.LoginPort()).IsConnected()) << n;
  std::vector<std::jthread> floods;
  std::atomic<std::size_t> delivered = 0;
  for (int n = 0; n < kFloods; ++n) {
    floods.emplace_back([&] { delivered += Client(servers.LoginPort()).Flood(kFloodBytes); });
  }
  floods.clear();
  const double share = CpuShareOver(servers.ProcessId(), 3s), peak = PeakMebibytes(servers.ProcessId());
  RecordProperty("cpu_percent", std::to_string(100 * share));
  RecordProperty("peak_mib", std::to_string(peak));
  std::printf("%d idle and %d flooding clients: %.1f%% of a processor, at most %.1f MiB, %.1f MiB sent\n", kIdle,
              kFloods, 100 * share, peak, static_cast<double>(delivered) / (1 << 20));
  EXPECT_LT(share, 0.02);
  EXPECT_LT(peak, 64);
}

// A hello whose package announces `size` bytes: what follows the compressed block is ignored by the reader.
wire::Bytes PaddedHello(std::uint32_t size) {
  const wire::Bytes message = MPMSG::Encode(MPMSG::MsgMBI{});
  NCLIB::CNcPackage package;
  package.Package(message.data(), static_cast<std::uint32_t>(message.size()));
  wire::Bytes bytes(package.Bytes().begin(), package.Bytes().end());
  bytes.resize(size);
  std::memcpy(bytes.data(), &size, sizeof size);
  return bytes;
}

// Whether the server answers that hello, or cuts the connection.
bool Answered(WireClient& client, std::uint32_t size) {
  client.SendRaw(PaddedHello(size));
  for (std::optional<wire::Bytes> message; (message = client.Next());) {
    if (MPMSG::IdOf(*message) == MPMSG::MsgId::MGI) return true;
  }
  return false;
}

// After one hello a client may send what the protocol needs, and no more; together the clients hold no more than the
// budget, and a client with small messages is still answered when it is spent.
TEST(Crowds, AHeardClientIsHeldToTheLargestMessageAndAllToOneBudget) {
  StandIn servers;
  const auto hello = [&] {
    auto client = std::make_unique<WireClient>(servers.LoginPort());
    client->Ask<MPMSG::MsgMGI>(MPMSG::MsgMBI{});
    return client;
  };
  constexpr std::uint32_t kLargest = 1 << 20;
  EXPECT_FALSE(Answered(*hello(), 2 << 20));
  EXPECT_FALSE(Answered(*hello(), kLargest + 1));

  std::vector<std::unique_ptr<WireClient>> kept;
  int answered = 0;
  for (int n = 0; n < 20; ++n) {
    kept.push_back(hello());
    answered += Answered(*kept.back(), kLargest);
  }
  EXPECT_GE(answered, 12);
  EXPECT_LE(answered, 16);
  EXPECT_TRUE(Answered(*hello(), 2000));
  kept.clear();
  // The budget comes back with the connections that held it, once the server has seen them close.
  bool again = false;
  for (int attempt = 0; attempt < 200 && !again; ++attempt) again = Answered(*hello(), kLargest);
  EXPECT_TRUE(again);
}

TEST(Crowds, AServerWithoutDescriptorsWaitsAndThenAcceptsAgain) {
  if (kSanitized) GTEST_SKIP() << "measured without the sanitizers";
  StandIn servers;
  const auto annie = servers.CreateAccount("Annie");
  const pid_t process = servers.ProcessId();
  const auto open = std::distance(std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", process)), {});
  rlimit usual{}, tight{.rlim_cur = static_cast<rlim_t>(open + 2), .rlim_max = 0};
  ASSERT_EQ(prlimit(process, RLIMIT_NOFILE, nullptr, &usual), 0);
  tight.rlim_max = usual.rlim_max;
  ASSERT_EQ(prlimit(process, RLIMIT_NOFILE, &tight, nullptr), 0);
  {
    // The kernel completes these connections, whatever the server can accept.
    std::vector<Client> waiting;
    for (int n = 0; n < 20; ++n) ASSERT_TRUE(waiting.emplace_back(servers.LoginPort()).IsConnected());
    std::this_thread::sleep_for(200ms);
    const double share = CpuShareOver(process, 2s);
    std::printf("without descriptors: %.1f%% of a processor\n", 100 * share);
    EXPECT_LT(share, 0.05);
  }
  ASSERT_EQ(prlimit(process, RLIMIT_NOFILE, &usual, nullptr), 0);
  WireClient client(servers.LoginPort());
  EXPECT_EQ(client.LogIn(annie).userId, annie.id);
}

}  // namespace
}  // namespace test
