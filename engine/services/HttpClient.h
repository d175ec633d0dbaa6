#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  // "http://" is assumed when there is no scheme. Only HTTP and HTTPS are spoken.
  std::string url;
  // Any bytes; posted as a form.
  std::string body{};
};

struct HttpResponse {
  // The whole reply arrived, with a 2xx status.
  bool succeeded = false;
  // 0 when no reply arrived.
  int status = 0;
  std::string body;
  // Why it failed. It never holds the URL, whose query may carry secrets.
  std::string error;
};

struct HttpOptions {
  std::chrono::seconds connectTimeout{30};
  // The longest time without data.
  std::chrono::seconds readTimeout{60};
  // Certificates are always checked: against this file, or the system's authorities when it is empty.
  std::string caFile;
};

// Runs web requests side by side on a worker thread. Main thread only.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  static HttpClient& Get();

  HttpClient();
  ~HttpClient();

  // They apply to the requests sent afterwards.
  HttpOptions& Options() { return options_; }

  // The callback runs once, on the main thread, in a later frame.
  void Send(HttpRequest request, Callback callback);
  // Gives the requests under way a moment to get out, and forgets their callbacks. So does destruction.
  void Close();
  // Requests whose callback has not run yet.
  int PendingCount() const { return static_cast<int>(callbacks_->size()); }

 private:
  class Worker;
  using Callbacks = std::map<std::uint64_t, Callback>;

  HttpOptions options_;
  // Kept here, so that what a callback holds is never copied or destroyed on the worker.
  std::shared_ptr<Callbacks> callbacks_ = std::make_shared<Callbacks>();
  std::uint64_t lastId_ = 0;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
