#include "standin/web/WebServer.h"

#include <httplib.h>

#include <charconv>

#include "framework/base/Url.h"
#include "standin/core/Loop.h"

namespace standin {
namespace {

constexpr std::size_t kLargestBody = 4 << 20;
constexpr std::string_view kRawField = "pic=";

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
  server.Get(".*", [handler](const httplib::Request& in, httplib::Response& out) { Answer(handler, in, "", out); });
  // Read by hand: the library's form parser refuses a body as long as a picture.
  server.Post(".*", [handler](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&](const char* data, std::size_t size) {
      return body.append(data, size).size() <= kLargestBody;
    };
    if (!in.is_multipart_form_data() && read(append)) Answer(handler, in, body, out);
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
