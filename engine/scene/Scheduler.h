// Game time. It is counted in frames of 1/60 s, so a delay is rounded up to whole frames and lasts at least one.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

using Callback = std::function<void()>;

struct Timer;

// A set of timers that end with their owner. Every node has one; a service keeps one as a member.
// Starting a timer under a key replaces the one that had that key (an empty key replaces nothing). A callback may
// cancel or restart any timer, its own included, and may destroy the set. Timers due in one frame run oldest first.
class Timers {
 public:
  Timers() = default;
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;
  ~Timers();

  void After(float seconds, Callback callback) { After({}, seconds, std::move(callback)); }
  void After(std::string_view key, float seconds, Callback callback);
  void Every(std::string_view key, float seconds, Callback callback);
  void EveryFrame(std::string_view key, Callback callback) { Every(key, 0, std::move(callback)); }

  static constexpr int kForever = -1;
  struct Plan {
    float firstAfter = 0;  // seconds
    float interval = 0;    // seconds
    int times = kForever;
  };
  void Start(std::string_view key, const Plan& plan, Callback callback);

  void Cancel(std::string_view key);
  void CancelAll();
  // A timer's last run has already ended it when its callback is called.
  bool Has(std::string_view key) const;

  void SetPaused(bool paused) { paused_ = paused; }
  bool IsPaused() const { return paused_; }

 private:
  std::vector<std::shared_ptr<Timer>> timers_;
  bool paused_ = false;
};

// Runs `callback` on the main thread at the start of the next frame. Any thread may call it.
void PostToMainThread(Callback callback);

// The director's part: one frame of posted callbacks, and of timers.
void RunPostedCallbacks();
void DropPostedCallbacks();
void RunDueTimers();

}  // namespace engine
