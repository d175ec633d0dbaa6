#pragma once

#include <map>
#include <string>

#include "engine/services/HttpClient.h"
#include "framework/core/Singleton.h"

class HttpRequestProtocol;

namespace EngineExtend {

// Carries the requests of every HttpRequestProtocol, one at a time for each mark, and counts their traffic.
class HttpRequestClient : public Singleton<HttpRequestClient> {
 public:
  void InitData() override;

  void GetWebWithMark(const std::string& mark, const std::string& url, HttpRequestProtocol* receiver);
  void PostWebWithMark(const std::string& mark, const std::string& url, const std::string& body,
                       HttpRequestProtocol* receiver);
  // Its marks go on waiting for their replies.
  void CleanWebInProtocol(const HttpRequestProtocol* receiver);

 private:
  void Send(const std::string& mark, engine::HttpRequest request, HttpRequestProtocol* receiver);
  void RequestWebData(const std::string& mark, const engine::HttpResponse& response);

  // By mark; null once the receiver is gone.
  std::map<std::string, HttpRequestProtocol*> waiting_;
};

}  // namespace EngineExtend
