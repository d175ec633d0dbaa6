/*
 * Keeps one event under way: Add sends when the queue was empty, and a reply removes the front and
 * sends the next.
 */
#include "framework/config/StatisticsQueue.h"

#include "engine/scene/Scheduler.h"

void StatisticsQueue::Add(std::string url, std::string body) {
  events_.push_back({std::move(url), std::move(body)});
  if (events_.size() == 1) SendFirst();
}

void StatisticsQueue::USHttpRequestWeb(const std::string&, const std::string&) {
  // The mark is free only once this call has returned.
  engine::PostToMainThread([this] {
    events_.pop_front();
    if (!events_.empty()) SendFirst();
  });
}

void StatisticsQueue::SendFirst() {
  // Emptying the queue lets the next Add send again, since it sends only at size 1.
  if (PostWebWithMark("MobileEvent", events_.front().url, events_.front().body) == kNoNetwork) events_.clear();
}
