#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "standin/web/Certificates.h"

namespace standin {

struct WebRequest {
  std::string path;
  std::map<std::string, std::string, std::less<>> fields;  // Of the query and of a form body, decoded.

  // Empty or 0 when the field is missing or no number.
  std::string Text(std::string_view name) const;
  std::int64_t Number(std::string_view name) const;
  // Takes the fields of a form. "pic", which comes last, is raw bytes.
  void AddFields(std::string_view form);
};

struct WebReply {
  enum Status { kOk = 200, kBadRequest = 400, kForbidden = 403, kNotFound = 404, kTooLarge = 413, kUnavailable = 503 };

  WebReply(std::string text) : body(std::move(text)) {}
  WebReply(const char* text) : body(text) {}
  WebReply(Status failure) : status(failure) {}

  Status status = kOk;
  std::string body;
  const char* contentType = "application/octet-stream";
};

// HTTPS on a free loopback port, from construction to destruction. The handler runs on the server's own threads.
class WebServer {
 public:
  using Handler = std::function<WebReply(const WebRequest&)>;

  WebServer(const CertificateFiles& certificates, Handler handler);
  ~WebServer();

  int Port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace standin
