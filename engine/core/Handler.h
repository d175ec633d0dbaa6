#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

// The callback of a control. It is made from `[](Sender& sender) {}` or, when the sender does not matter, from `[] {}`.
// An empty one does nothing. While it runs it may replace itself or remove the sender.
template <class Sender>
class Handler {
 public:
  Handler() = default;
  Handler(std::nullptr_t) {}
  template <std::invocable<Sender&> Function>
  requires(!std::same_as<Function, Handler>) Handler(Function function) : function_(std::move(function)) {}
  template <std::invocable<> Function>
  Handler(Function function) {
    if (std::function<void()> plain = std::move(function)) function_ = [plain](Sender&) { plain(); };
  }

  explicit operator bool() const { return static_cast<bool>(function_); }
  void operator()(Sender& sender) const {
    if (!function_) return;
    const Ref<Object> held = &sender;
    const auto function = function_;
    function(sender);
  }

 private:
  std::function<void(Sender&)> function_;
};

}  // namespace engine
