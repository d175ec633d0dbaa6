#include "framework/web/HttpRequestClient.h"

#include "engine/core/Log.h"
#include "framework/base/Deployment.h"
#include "framework/config/GameConfig.h"
#include "framework/web/HttpRequestProtocol.h"

namespace EngineExtend {
namespace {

constexpr std::chrono::seconds kTimeout{12};

}  // namespace

void HttpRequestClient::InitData() {
  engine::HttpClient::Get().Options() = {kTimeout, kTimeout, Deployment::Text("web.ca")};
}

void HttpRequestClient::GetWebWithMark(const std::string& mark, const std::string& url, HttpRequestProtocol* receiver) {
  Send(mark, {engine::HttpRequest::Method::Get, url}, receiver);
}

void HttpRequestClient::PostWebWithMark(const std::string& mark, const std::string& url, const std::string& body,
                                        HttpRequestProtocol* receiver) {
  Send(mark, {engine::HttpRequest::Method::Post, url, body}, receiver);
}

void HttpRequestClient::CleanWebInProtocol(const HttpRequestProtocol* receiver) {
  for (auto& [mark, waiter] : waiting_) {
    if (waiter == receiver) waiter = nullptr;
  }
}

void HttpRequestClient::Send(const std::string& mark, engine::HttpRequest request, HttpRequestProtocol* receiver) {
  if (!waiting_.emplace(mark, receiver).second) return;
  GameConfig::getInstance()->AddNetSize(true, request.url.size() + request.body.size());
  engine::HttpClient::Get().Send(std::move(request), [this, mark](const auto& reply) { RequestWebData(mark, reply); });
}

void HttpRequestClient::RequestWebData(const std::string& mark, const engine::HttpResponse& response) {
  if (!response.succeeded) engine::LogWarning("the web request {} failed: {}", mark, response.error);
  const std::string body = response.succeeded ? response.body : std::string();
  GameConfig::getInstance()->AddNetSize(false, body.size());
  if (HttpRequestProtocol* receiver = waiting_.at(mark)) receiver->USHttpRequestWeb(mark, body);
  waiting_.erase(mark);
}

}  // namespace EngineExtend
