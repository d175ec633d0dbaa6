#pragma once

#include <string>

// Mixed into whatever makes web requests. Each request carries a mark of the caller's choice, and its reply comes back
// under that mark, on the main thread. A receiver that was destroyed meanwhile is not called.
//
// A request is never answered when there is no network, or when one with its mark is still waiting, whoever sent that.
// A mark waits until its USHttpRequestWeb has returned, so ask again from a timer, not from within the reply.
class HttpRequestProtocol {
 public:
  static constexpr int kNoNetwork = -1;

  // The body is empty after a failure or a time-out.
  virtual void USHttpRequestWeb(const std::string& mark, const std::string& body) = 0;

  // Both give kNoNetwork or 0. The body may hold any bytes.
  int GetWebWithMark(const std::string& mark, const std::string& url);
  int PostWebWithMark(const std::string& mark, const std::string& url, const std::string& body);

 protected:
  ~HttpRequestProtocol();
};
