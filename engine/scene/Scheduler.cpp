/*
 * Runs timers that count in whole frames, and hands callbacks posted from any thread to the main
 * thread. A Timers set and the global list share each timer: Start puts it in both, ending it
 * clears its owner, and RunDueTimers advances the live ones before it drops the ended ones. That
 * lets a callback cancel timers or destroy its own set during the walk. A mutex guards the posted
 * callbacks but is not held while they run; the timers take no lock.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "engine/core/Immortal.h"
#include "engine/core/Ref.h"

namespace engine {

struct Timer {
  const Timers* owner = nullptr;  // Null once the timer has ended.
  std::string key;
  Callback callback;
  int framesLeft = 0;
  int interval = 0;
  int runsLeft = 0;
  bool inCallback = false;

  // What the callback captured goes at once, unless it is still in use.
  void End() {
    owner = nullptr;
    // Destroying a function while it runs would take its captures from under it, so Advance calls
    // End again once the callback has returned.
    if (!inCallback) std::exchange(callback, nullptr);
  }
};

namespace {

struct AllTimers {
  std::vector<std::shared_ptr<Timer>> oldestFirst;
};

struct Mailbox {
  std::mutex mutex;
  std::vector<Callback> posted;

  std::vector<Callback> Take() {
    const std::lock_guard lock(mutex);
    // Taking everything at once frees the lock before the callbacks run, so one of them can post
    // again without a deadlock.
    return std::exchange(posted, {});
  }
};

int ToFrames(float seconds) {
  // 0.1f is a hair over six frames, and must not become seven.
  constexpr double kSlack = 0.01;
  constexpr double kMostFrames = 2e9;
  // 0.11 s is 6.6 frames and becomes 7. Zero and negative times come out as one frame below, and
  // the cap keeps the cast within int.
  const double frames = std::ceil(static_cast<double>(seconds) * kFramesPerSecond - kSlack);
  return frames > 1 ? static_cast<int>(std::min(frames, kMostFrames)) : 1;
}

bool HasEnded(const std::shared_ptr<Timer>& timer) { return !timer->owner; }

void Advance(Timer& timer) {
  // The order matters: a paused timer returns before its count goes down, so it resumes where it
  // stopped.
  if (!timer.owner || timer.owner->IsPaused() || --timer.framesLeft > 0) return;
  timer.framesLeft = timer.interval;
  // The owner is cleared before the last run, so the callback can start a new timer under the same
  // key. kForever is never counted down.
  if (timer.runsLeft != Timers::kForever && --timer.runsLeft == 0) timer.owner = nullptr;
  const CallbackScope scope;
  timer.inCallback = true;
  timer.callback();
  timer.inCallback = false;
  if (!timer.owner) timer.End();
}

}  // namespace

Timers::~Timers() { CancelAll(); }

void Timers::After(std::string_view key, float seconds, Callback callback) {
  Start(key, {.firstAfter = seconds, .times = 1}, std::move(callback));
}

void Timers::Every(std::string_view key, float seconds, Callback callback) {
  Start(key, {.firstAfter = seconds, .interval = seconds}, std::move(callback));
}

void Timers::Start(std::string_view key, const Plan& plan, Callback callback) {
  // This comes before the checks below, so an empty callback or zero times still ends the timer
  // that had the key.
  Cancel(key);
  std::erase_if(timers_, HasEnded);
  if (!callback || plan.times == 0) return;
  timers_.push_back(std::make_shared<Timer>(Timer{this, std::string(key), std::move(callback),
                                                  ToFrames(plan.firstAfter), ToFrames(plan.interval), plan.times}));
  Immortal<AllTimers>().oldestFirst.push_back(timers_.back());
}

void Timers::Cancel(std::string_view key) {
  if (key.empty()) return;
  const auto found = std::ranges::find_if(timers_, [key](auto& timer) { return timer->owner && timer->key == key; });
  // The copy keeps the timer alive while End destroys the captures, which may themselves change
  // timers_.
  if (found != timers_.end()) std::shared_ptr(*found)->End();
}

void Timers::CancelAll() {
  for (const auto& timer : std::exchange(timers_, {})) timer->End();
}

bool Timers::Has(std::string_view key) const {
  return std::ranges::any_of(timers_, [key](auto& timer) { return timer->owner && timer->key == key; });
}

void PostToMainThread(Callback callback) {
  auto& mailbox = Immortal<Mailbox>();
  const std::lock_guard lock(mailbox.mutex);
  mailbox.posted.push_back(std::move(callback));
}

void RunPostedCallbacks() {
  for (const Callback& callback : Immortal<Mailbox>().Take()) {
    const CallbackScope scope;
    callback();
  }
}

void DropPostedCallbacks() { Immortal<Mailbox>().Take(); }

void RunDueTimers() {
  auto& timers = Immortal<AllTimers>().oldestFirst;
  // By index: callbacks append timers, and those start counting in the next frame.
  for (std::size_t i = 0, count = timers.size(); i < count; ++i) Advance(*timers[i]);
  // Erasing waits until the loop is done, so indexes and the Timer being advanced stay valid
  // during callbacks.
  std::erase_if(timers, HasEnded);
}

}  // namespace engine
