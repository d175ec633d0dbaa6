#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/services/Value.h"

// Mixed into a node that listens to named broadcasts. It hears them only while it is on stage; an observer that is not
// a node hears nothing. Derive from it publicly. Main thread only.
class Notification {
 public:
  Notification();
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;
  virtual ~Notification();

  // The value is empty, a text (often JSON) or an integer.
  virtual void OnNotification(const std::string& name, const engine::Value& value) = 0;

  void AddObNotification(std::string_view name) { names_.emplace(name); }
  void RemoveObNotification(std::string_view name) { names_.erase(std::string(name)); }
  bool IsHaveNotification(std::string_view name) const { return names_.contains(name); }

 private:
  std::uint64_t serial_;
  std::set<std::string, std::less<>> names_;
};

// Calls every observer of the name before it returns, oldest first. A handler may post, and make or destroy observers:
// one made meanwhile does not hear this post.
void PushNotification(std::string_view name, engine::Value value = {});
