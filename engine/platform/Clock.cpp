/*
 * Implements Clock with the standard steady clock and a thread sleep, as one shared instance made
 * on first use.
 */
#include "engine/platform/Clock.h"

#include <thread>

namespace engine {
namespace {

class SteadyClock : public Clock {
 public:
  Duration Now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
  void Sleep(Duration duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace

Clock& SystemClock() {
  static SteadyClock clock;
  return clock;
}

}  // namespace engine
