#pragma once

#include <cerrno>
#include <cstdint>

#include "net/socket/NcSystem.h"

namespace NCLIB {

inline constexpr std::uint32_t kNoWait = 0;
inline constexpr std::uint32_t kWaitForever = 0xFFFFFFFF;

// A time-out in milliseconds that runs from construction.
class Deadline {
 public:
  explicit Deadline(std::uint32_t timeout) : timeout_(timeout) {}

  std::uint32_t Left() const {
    if (timeout_ == kWaitForever) return kWaitForever;
    const std::uint32_t elapsed = NcGetTickCount() - start_;
    return elapsed < timeout_ ? timeout_ - elapsed : 0;
  }

  // Sleeps a millisecond before the next try; false when no time is left for one.
  bool Pause() const {
    if (Left() == 0) return false;
    NcSleep(1);
    return true;
  }

  // Repeats a non-blocking system call while it is interrupted, or would block and time is left.
  int Retry(auto call) const {
    for (;;) {
      const int result = static_cast<int>(call());
      if (result >= 0) return result;
      if (errno != EINTR && (errno != EAGAIN || !Pause())) return -1;
    }
  }

 private:
  std::uint32_t timeout_;
  std::uint32_t start_ = NcGetTickCount();
};

}  // namespace NCLIB
