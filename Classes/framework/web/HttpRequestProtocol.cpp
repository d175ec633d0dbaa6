#include "framework/web/HttpRequestProtocol.h"

#include "framework/platform/Utility.h"
#include "framework/web/HttpRequestClient.h"

using EngineExtend::HttpRequestClient;

HttpRequestProtocol::~HttpRequestProtocol() { HttpRequestClient::getInstance()->CleanWebInProtocol(this); }

int HttpRequestProtocol::GetWebWithMark(const std::string& mark, const std::string& url) {
  if (!Utility::HasNetwork()) return kNoNetwork;
  HttpRequestClient::getInstance()->GetWebWithMark(mark, url, this);
  return 0;
}

int HttpRequestProtocol::PostWebWithMark(const std::string& mark, const std::string& url, const std::string& body) {
  if (!Utility::HasNetwork()) return kNoNetwork;
  HttpRequestClient::getInstance()->PostWebWithMark(mark, url, body, this);
  return 0;
}
