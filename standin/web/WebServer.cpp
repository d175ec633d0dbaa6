#include "standin/web/WebServer.h"

#include <httplib.h>

#include <charconv>

#include "framework/base/Url.h"
#include "standin/core/Loop.h"

namespace standin {
namespace {

// The largest body that a request needs is a head picture's upload: the game sends at most 3 MiB of picture behind a
// few short fields.
constexpr std::size_t kLargestHead = 3 << 20;
constexpr std::size_t kLargestBody = kLargestHead + (4 << 10);
constexpr std::string_view kRawField = "pic=";
constexpr int kGoOn = 100;

// 0 for a body of unknown length, which is sent in chunks.
std::uint64_t DeclaredLength(const httplib::Request& in) {
  return in.get_header_value<std::uint64_t>("Content-Length");
}

// Then the answer says so.
bool IsTooLarge(const httplib::Request& in, httplib::Response& out) {
  if (DeclaredLength(in) <= kLargestBody) return false;
  out.status = WebReply::kTooLarge;
  return true;
}

void Answer(const WebServer::Handler& handler, const httplib::Request& in, std::string_view body,
            httplib::Response& out) {
  WebRequest request{in.path};
  if (const auto query = in.target.find('?'); query != std::string::npos)
    request.AddFields(in.target.substr(query + 1));
  request.AddFields(body);
  const WebReply reply = handler(request);
  out.status = reply.status;
  out.set_content(reply.body, reply.contentType);
}

}  // namespace

std::string WebRequest::Text(std::string_view name) const {
  const auto found = fields.find(name);
  return found == fields.end() ? "" : found->second;
}

std::int64_t WebRequest::Number(std::string_view name) const {
  const std::string text = Text(name);
  std::int64_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

void WebRequest::AddFields(std::string_view form) {
  while (!form.empty()) {
    const bool raw = form.starts_with(kRawField);
    const std::string_view field = raw ? form : form.substr(0, form.find('&'));
    if (const auto equals = field.find('='); equals != std::string_view::npos) {
      const std::string_view value = field.substr(equals + 1);
      fields.emplace(field.substr(0, equals), raw ? std::string(value) : url::Decode(value));
    }
    form.remove_prefix(std::min(form.size(), field.size() + 1));
  }
}

struct WebServer::Impl {
  explicit Impl(const CertificateFiles& files) : server(files.certificate.c_str(), files.key.c_str()) {}

  httplib::SSLServer server;
  int port = 0;
  std::thread thread;
};

WebServer::WebServer(const CertificateFiles& certificates, Handler handler)
    : impl_(std::make_unique<Impl>(certificates)) {
  httplib::SSLServer& server = impl_->server;
  server.set_keep_alive_max_count(1);  // An idle connection would hold one of the few threads.
  server.set_tcp_nodelay(true);
  server.set_payload_max_length(kLargestBody);
  // Both come before a byte of the body is read, and so before the library would read all of it only to throw it away.
  // A client that asks first is told not to send it at all.
  server.set_expect_100_continue_handler(
      [](const httplib::Request& in, httplib::Response& out) { return IsTooLarge(in, out) ? out.status : kGoOn; });
  server.set_pre_routing_handler([](const httplib::Request& in, httplib::Response& out) {
    return IsTooLarge(in, out) ? httplib::Server::HandlerResponse::Handled
                               : httplib::Server::HandlerResponse::Unhandled;
  });
  server.Get(".*", [handler](const httplib::Request& in, httplib::Response& out) { Answer(handler, in, "", out); });
  // Read by hand: the library's form parser refuses a body as long as a picture.
  server.Post(".*", [handler](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
    if (in.is_multipart_form_data()) return;
    // Grown by doubling, the body could take twice what it holds.
    std::string body;
    body.reserve(DeclaredLength(in));
    bool tooLarge = false;
    const auto append = [&](const char* data, std::size_t size) {
      tooLarge = body.size() + size > kLargestBody;
      if (!tooLarge) body.append(data, size);
      return !tooLarge;
    };
    if (read(append)) return Answer(handler, in, body, out);
    if (tooLarge) out.status = WebReply::kTooLarge;
  });
  impl_->port = server.is_valid() ? server.bind_to_any_port(kLoopback) : -1;
  if (impl_->port < 0) throw std::runtime_error("cannot start the web server");
  impl_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();  // Until then a stop would be lost.
}

WebServer::~WebServer() {
  impl_->server.stop();
  impl_->thread.join();
}

int WebServer::Port() const { return impl_->port; }

}  // namespace standin
