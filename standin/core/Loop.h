#pragma once

#include <functional>
#include <memory>

#include "standin/core/Connection.h"

namespace asio {
class io_context;
}

namespace standin {

inline constexpr const char* kLoopback = "127.0.0.1";

// The one thread on which all state of the servers lives. Only Call and Stop may be used from other threads.
class Loop {
 public:
  using Action = std::function<void()>;
  using SessionFactory = std::function<std::unique_ptr<Session>(Connection&)>;

  Loop();
  ~Loop();

  // Listens on a free loopback port and returns it.
  std::uint16_t Listen(SessionFactory makeSession);

  asio::io_context& Context();

  // Runs the action on the loop and waits for it. False when the loop stopped first.
  bool Call(const Action& action);

  // Returns after Stop, SIGTERM or SIGINT.
  void Run();
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace standin
