// What the stand-in servers do for the clients that behave while others push them to their limits. Everything stays on
// loopback, and every run is bounded.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <thread>

#include "net/messages/SessionMessages.h"
#include "tests/support/roads/Roads.h"
#include "tests/support/standin/WireClient.h"

namespace {

using namespace std::chrono_literals;

constexpr int kQuietClients = 10, kSenders = 60;
constexpr std::uint32_t kSentBytes = 1 << 20;
constexpr auto kBeatPeriod = 100ms;

// Says hello once, then only beats its heart, and notes when the server cuts it.
class QuietClient {
 public:
  explicit QuietClient(std::uint16_t port) : client_(port) { client_.Ask<MPMSG::MsgMGI>(MPMSG::MsgMBI{}); }

  // False once the connection is gone.
  bool Beat() {
    if (cut_) return false;
    const std::uint32_t heartBeat = 4;
    client_.SendRaw({reinterpret_cast<const std::uint8_t*>(&heartBeat), sizeof heartBeat});
    pollfd readable{.fd = Socket(), .events = POLLIN, .revents = 0};
    std::uint8_t bytes[256];
    while (poll(&readable, 1, 0) > 0) {
      if (recv(Socket(), bytes, sizeof bytes, MSG_DONTWAIT) <= 0) return !(cut_ = true);
    }
    return true;
  }

 private:
  int Socket() const { return client_.Descriptor(); }

  test::WireClient client_;
  bool cut_ = false;
};

// 10 clients that only beat their heart and 7 logins of the real game, beside 60 clients that each say hello and send
// messages of 1 MiB, one after the other, as fast as the server takes them, and come back when they are cut.
void BesideChurningSenders(benchmark::State& state) {
  test::StandIn servers;
  std::vector<test::StandIn::Account> accounts;
  for (const char* name : {"Lilac", "Maple", "Olive", "Pearl", "Quinn", "Robin", "Sandy"})
    accounts.push_back(servers.CreateAccount(name, test::road::kRegular));
  const std::uint16_t port = servers.LoginPort();
  for (auto _ : state) {
    std::deque<QuietClient> quiet;
    for (int n = 0; n < kQuietClients; ++n) quiet.emplace_back(port);
    std::atomic<bool> stop = false;
    std::atomic<int> answered = 0, refused = 0;
    std::vector<std::jthread> senders;
    const wire::Bytes message = test::PaddedHello(kSentBytes);
    for (int n = 0; n < kSenders; ++n) {
      senders.emplace_back([&] {
        while (!stop) {
          try {
            test::WireClient sender(port);
            sender.Ask<MPMSG::MsgMGI>(MPMSG::MsgMBI{});
            for (bool heard = true; heard && !stop;) {
              sender.SendRaw(message);
              heard = false;
              for (std::optional<wire::Bytes> reply; !heard && (reply = sender.Next());)
                heard = MPMSG::IdOf(*reply) == MPMSG::MsgId::MGI;
              ++(heard ? answered : refused);
            }
          } catch (const std::exception&) {
            ++refused;
          }
        }
      });
    }
    std::atomic<int> cutQuiet = 0;
    std::jthread beats([&] {
      while (!stop) {
        cutQuiet = static_cast<int>(std::ranges::count(quiet, false, &QuietClient::Beat));
        std::this_thread::sleep_for(kBeatPeriod);
      }
    });
    int loggedIn = 0;
    for (const auto& account : accounts) {
      test::Game game(test::road::Against(servers));
      const test::Game::Result result = test::road::LogIn(game, account);
      loggedIn += static_cast<bool>(result);
      if (!result) fmt::print(stderr, "{} was not logged in: {:.300}\n", account.name, result.message());
    }
    stop = true;
    senders.clear();
    beats.join();
    state.counters["quiet_cut"] = cutQuiet.load();
    state.counters["logins"] = loggedIn;
    state.counters["sender_answered"] = answered.load();
    state.counters["sender_cut"] = refused.load();
  }
}
BENCHMARK(BesideChurningSenders)->Iterations(1)->Unit(benchmark::kSecond);

// 20 posts of 4 MB, one after the other, and then 20 uploads of the largest head that the game sends.
void WebMemoryThroughLargeBodies(benchmark::State& state) {
  test::StandIn servers;
  const test::StandIn::Account annie = servers.CreateAccount("Annie");
  test::WireClient login(servers.LoginPort());
  login.LogIn(annie);
  const std::string large(4'000'000, 'p');
  const std::string head =
      fmt::format("action=uploadimg&uid={}&ext=png&pic=\x89PNG{}", annie.id, std::string((3 << 20) - 4, 'p'));
  for (auto _ : state) {
    state.counters["start_mib"] = servers.Mebibytes("VmRSS:");
    int refused = 0, taken = 0;
    for (int n = 0; n < 20; ++n) refused += servers.Web("iphoneapi/iphinterface.php", large).status == 413;
    state.counters["after_4mb_mib"] = servers.Mebibytes("VmRSS:");
    for (int n = 0; n < 20; ++n) taken += servers.Web("iphoneapi/iphinterface.php", head).status == 200;
    state.counters["after_heads_mib"] = servers.Mebibytes("VmRSS:");
    state.counters["peak_mib"] = servers.Mebibytes("VmHWM:");
    state.counters["refused_4mb"] = refused;
    state.counters["heads_taken"] = taken;
  }
}
BENCHMARK(WebMemoryThroughLargeBodies)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
