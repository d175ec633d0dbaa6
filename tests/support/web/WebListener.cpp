/*
 * Runs an HTTPS server on a thread of its own, with a certificate made for it by the openssl tool.
 * The constructor returns once the server is running, so its address can be used at once. Handlers
 * add requests to a list under a mutex, and Requests copies the list under the same mutex, so a
 * test may look while requests still arrive.
 */
#include "tests/support/web/WebListener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <csignal>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "tests/support/Paths.h"

namespace test {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr auto kPatience = std::chrono::seconds(60);

httplib::SSLServer MakeServer(const TempFolder& folder) {
  const std::string certificate = folder / "certificate.pem";
  const std::string key = folder / "key.pem";
  // Clients check an IP address against subjectAltName, so the address has to stand there. The
  // certificate signs itself, which is why CaFile can hand out the same file as the authority.
  const std::string command = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=listener "
      "-addext subjectAltName=IP:{} -out '{}' -keyout '{}' 2>/dev/null",
      kLoopback, certificate, key);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make a certificate");
  return {certificate.c_str(), key.c_str()};
}

}  // namespace

// The order of the members matters: the folder must exist before MakeServer writes into it, and
// the server before it can be bound to a port.
struct WebListener::Server {
  TempFolder folder;
  httplib::SSLServer https = MakeServer(folder);
  // Binding before the thread starts makes the port known to Host from the beginning.
  int port = https.bind_to_any_port(kLoopback);
  std::mutex mutex;
  std::vector<WebRequest> requests;
  std::thread thread;

  void Record(const WebRequest& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
  }
};

WebListener::WebListener(Responder respond) : server_(std::make_unique<Server>()) {
  // A client that hangs up during an answer would otherwise end the test program. The setting
  // holds for the whole process and outlasts the listener.
  std::signal(SIGPIPE, SIG_IGN);
  // The responder is captured by value, since the constructor's argument is gone when requests
  // come in.
  const auto handle = [this, respond](const httplib::Request& incoming, httplib::Response& outgoing) {
    // A map keeps the first value of a repeated name: "a=1&a=2" gives a = 1.
    const WebRequest request{
        incoming.method, incoming.path, {incoming.params.begin(), incoming.params.end()}, incoming.body};
    // Recorded before the answer is made, so a client that has its answer finds its request in the
    // list.
    server_->Record(request);
    const WebReply reply = respond(request);
    outgoing.status = reply.status;
    outgoing.set_content(reply.body, "text/plain");
  };
  // One request a connection, or stopping would wait for idle ones.
  server_->https.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1).set_read_timeout(kPatience);
  server_->thread = std::thread([this] { server_->https.listen_after_bind(); });
  while (!server_->https.is_running()) std::this_thread::yield();
}

WebListener::~WebListener() {
  // Stopping makes listen_after_bind return; without it the join would never end.
  server_->https.stop();
  server_->thread.join();
}

std::string WebListener::Host() const { return fmt::format("{}:{}", kLoopback, server_->port); }

std::string WebListener::CaFile() const { return server_->folder / "certificate.pem"; }

std::vector<WebRequest> WebListener::Requests() const {
  const std::scoped_lock lock(server_->mutex);
  return server_->requests;
}

std::vector<WebRequest> WebListener::RequestsWith(const std::string& name, const std::string& value) const {
  std::vector<WebRequest> requests = Requests();
  std::erase_if(requests, [&](const WebRequest& request) { return request.Field(name) != value; });
  return requests;
}

}  // namespace test
