#pragma once

#include <curl/curl.h>

#include "engine/services/HttpClient.h"

namespace engine {

// One request and the reply that is coming in. Private to HttpClient.
class HttpTransfer {
 public:
  using Completion = std::function<void(HttpResponse)>;

  HttpTransfer(HttpRequest request, const HttpOptions& options, Completion completion);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  CURL* Handle() const { return handle_; }
  void Finish(CURLcode result);

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);

  void SetAddress();
  void SetBody();
  void SetOptions(const HttpOptions& options);

  HttpRequest request_;
  HttpResponse response_;
  Completion completion_;
  CURL* handle_ = curl_easy_init();
  // An empty "Expect" keeps a large post from waiting a second for a go-ahead.
  curl_slist* headers_ = curl_slist_append(nullptr, "Expect:");
};

}  // namespace engine
