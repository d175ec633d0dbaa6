#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

struct WebRequest {
  std::string method;
  std::string path;
  // Of the query and of a posted form, decoded.
  std::map<std::string, std::string> fields;
  std::string body;

  std::string Field(const std::string& name) const { return fields.contains(name) ? fields.at(name) : ""; }
};

struct WebReply {
  std::string body = "ok";
  int status = 200;
};

// A real HTTPS server on a free loopback port, with a certificate of its own. It records what it is asked.
class WebListener {
 public:
  // Called on the server's threads.
  using Responder = std::function<WebReply(const WebRequest&)>;

  explicit WebListener(Responder respond = [](const WebRequest&) { return WebReply(); });
  ~WebListener();

  // "127.0.0.1:port"
  std::string Host() const;
  std::string Url(const std::string& path) const { return "https://" + Host() + "/" + path; }
  std::string CaFile() const;

  // In order of arrival.
  std::vector<WebRequest> Requests() const;
  // Those whose field `name` has that value.
  std::vector<WebRequest> RequestsWith(const std::string& name, const std::string& value) const;

 private:
  struct Server;

  std::unique_ptr<Server> server_;
};

}  // namespace test
