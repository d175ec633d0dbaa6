#pragma once

#include <algorithm>
#include <optional>

#include "framework/base/TickCount.h"

// Times one wait, in milliseconds of the tick count.
class Stopwatch {
 public:
  void Start() { start_ = NCLIB::NcGetTickCount(); }

  // Nothing when it was not running.
  std::optional<int> Stop() {
    if (!start_) return std::nullopt;
    const auto elapsed = static_cast<int>(NCLIB::NcGetTickCount() - *start_);
    start_.reset();
    return elapsed;
  }

  // Stops, and gives the longer of this wait and `record`.
  int StopAgainst(int record) { return std::max(Stop().value_or(record), record); }

 private:
  std::optional<std::uint32_t> start_;
};
