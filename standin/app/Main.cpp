/*
 * Starts the servers from the command line and runs them until their loop stops. main sets what
 * holds for the whole process, then Serve opens the login and web ports, writes them to client.ini
 * and only then reports that it is ready. The loop runs on the main thread; web requests and
 * console commands reach the world through Loop::Call.
 */
#include <fmt/format.h>
#include <malloc.h>
#include <sys/stat.h>

#include <csignal>
#include <iostream>

#include "engine/io/FileIo.h"
#include "standin/app/ControlConsole.h"
#include "standin/login/LoginSession.h"
#include "standin/web/WebApi.h"

namespace standin {
namespace {

constexpr int kUsageStatus = 2;
// Left to itself the allocator learns to keep blocks as large as the bodies that the web threads took, in each thread's
// pool of its own. A block from this size up goes back to the system when it is freed.
constexpr int kLargeBlock = 256 << 10;
constexpr std::string_view kUsage =
    "usage: pelmora-standin --data DIR [--controls]\n"
    "  --data DIR   keep the accounts in DIR and write DIR/client.ini for pelmora --config\n"
    "  --controls   take test commands from standard input\n";

struct Options {
  std::filesystem::path folder;
  bool controls = false;
  bool help = false;
};

std::optional<Options> ParseOptions(const std::vector<std::string_view>& words) {
  Options options;
  for (auto word = words.begin(); word != words.end(); ++word) {
    // A `--data` with no word after it falls through to the last branch, so it ends in the usage
    // text and status 2.
    if (*word == "--data" && word + 1 != words.end()) {
      options.folder = *++word;
    } else if (*word == "--controls") {
      options.controls = true;
    } else if (*word == "--help") {
      options.help = true;
    } else {
      return std::nullopt;
    }
  }
  // Help needs no folder; any other run does.
  return options.help || !options.folder.empty() ? std::optional(options) : std::nullopt;
}

std::string ClientSettings(std::uint16_t loginPort, int webPort, const CertificateFiles& certificates,
                           const WebApi& api) {
  std::string text = "# Written by pelmora-standin at every start.\n";
  for (const char* key : {"login.hosts", "login.host.test"})
    text += fmt::format("{} = {}:{}\n", key, kLoopback, loginPort);
  for (const char* key : {"web.host", "web.host.download", "web.host.heads"}) {
    text += fmt::format("{} = {}:{}\n", key, kLoopback, webPort);
  }
  return text + fmt::format("web.ca = {}\nsalt.statistics = {}\nsalt.social = {}\n", certificates.authority.string(),
                            api.StatisticsSalt(), api.SocialSalt());
}

void Serve(const Options& options) {
  create_directories(options.folder);
  World world(absolute(options.folder));
  // Listen binds to port 0 and returns the port that the system chose, so client.ini can be
  // written only after this.
  const std::uint16_t loginPort =
      world.loop.Listen([&](Connection& link) { return std::make_unique<LoginSession>(world, link); });
  WebApi api(world);
  const CertificateFiles certificates = ProvideCertificates(world.folder);
  const WebServer web(certificates, [&](const WebRequest& request) {
    // This stays the answer if the loop has stopped, because Call then returns without having run
    // the action.
    WebReply reply = WebReply::kUnavailable;
    world.loop.Call([&] { reply = api.Serve(request); });
    return reply;
  });
  if (!engine::WriteFileAtomically(world.folder / "client.ini",
                                   ClientSettings(loginPort, web.Port(), certificates, api))) {
    throw std::runtime_error("cannot write client.ini");
  }
  // Whoever waits for this line may read client.ini right away, so it must come after the write.
  std::cout << "ready" << std::endl;
  // Declared last, so it is destroyed first: its thread is joined while the world that it uses
  // still exists.
  const auto console = options.controls ? std::make_unique<ControlConsole>(world) : nullptr;
  world.loop.Run();
}

}  // namespace
}  // namespace standin

int main(int argc, char** argv) try {
  const auto options = standin::ParseOptions({argv + 1, argv + argc});
  if (!options || options->help) {
    (options ? std::cout : std::cerr) << standin::kUsage;
    return options ? EXIT_SUCCESS : standin::kUsageStatus;
  }
  // A write to a connection that the other side has closed then fails with an error instead of
  // ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  mallopt(M_MMAP_THRESHOLD, standin::kLargeBlock);
  umask(S_IRWXG | S_IRWXO);  // The folder holds a private key and password hashes.
  standin::Serve(*options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "pelmora-standin: " << error.what() << '\n';
  return EXIT_FAILURE;
}
