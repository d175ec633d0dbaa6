#pragma once

#include <deque>
#include <string>

#include "framework/web/HttpRequestProtocol.h"

// Posts events one after another. They share one mark, so an event sent while another waits would be dropped.
// One that fails, or meets no network, is not tried again.
class StatisticsQueue : public HttpRequestProtocol {
 public:
  void Add(std::string url, std::string body);

 private:
  struct Event {
    std::string url;
    std::string body;
  };

  void USHttpRequestWeb(const std::string& mark, const std::string& body) override;
  void SendFirst();

  // The first is under way.
  std::deque<Event> events_;
};
