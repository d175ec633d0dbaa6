#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace NCLIB {

using NcTickSource = std::uint32_t (*)();

namespace detail {

inline std::uint32_t MonotonicTicks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

inline std::atomic<NcTickSource> tickSource{MonotonicTicks};
inline std::atomic<std::uint32_t> tickOffset{0};

}  // namespace detail

// Milliseconds of the monotonic clock. It wraps every 49 days, so compare two counts only through their difference.
inline std::uint32_t NcGetTickCount() { return detail::tickSource.load()() + detail::tickOffset.load(); }

// Moves the count forward. With the network thread running use NcSocketAdvanceTime, which also wakes it.
inline void NcAdvanceTickCount(std::uint32_t ms) { detail::tickOffset += ms; }

// Replaces the clock and forgets every advance; null restores the monotonic one. Any thread may call the source.
inline void NcSetTickSource(NcTickSource source) {
  detail::tickSource = source ? source : detail::MonotonicTicks;
  detail::tickOffset = 0;
}

}  // namespace NCLIB
