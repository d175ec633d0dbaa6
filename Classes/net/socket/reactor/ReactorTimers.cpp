/*
 * Queues events for timers that fall due and works out how long the network thread may sleep.
 * timers_ finds a timer by key, and schedule_ orders the same records by due time; both are
 * changed under mutex_, which callers of the private methods must hold. CheckTimer moves expired
 * entries to their next due time and queues their events.
 */
#include <algorithm>
#include <vector>

#include "net/socket/reactor/CNcSocketReactor.h"

namespace NCLIB {
namespace {

constexpr std::uint32_t kShortestPeriod = 10;
constexpr int kMostQueuedEvents = 2;

// A timer that missed whole periods fires once more at once and then keeps its phase.
std::int64_t NextDueTime(std::int64_t due, std::int64_t now, std::int64_t period) {
  // Due 1000, period 100, now 1350: the result is 1300, already past, so the timer fires again at
  // once; after that comes 1400.
  return due + std::max<std::int64_t>(1, (now - due) / period) * period;
}

}  // namespace

bool CNcSocketReactor::SetTimer(NCTMKEY key, CNcSocket* owner, std::uint32_t period, NcTimerCallback callback) {
  const std::scoped_lock lock(mutex_);
  if (key.descriptor == kNoDescriptor ? !callback : !FindSocket(key.descriptor, owner)) return false;
  RemoveTimers(key, key);
  const auto timer = std::make_shared<NCTMSTRUCT>(
      NCTMSTRUCT{.key = key, .period = std::max(period, kShortestPeriod), .callback = callback, .owner = owner});
  timers_[key] = timer;
  schedule_.emplace(Now() + timer->period, timer);
  RefreshWait();
  return true;
}

bool CNcSocketReactor::KillTimer(NCTMKEY key, CNcSocket* owner) {
  const std::scoped_lock lock(mutex_);
  const auto found = timers_.find(key);
  if (found == timers_.end() || found->second->owner != owner) return false;
  RemoveTimers(key, key);
  return true;
}

void CNcSocketReactor::RemoveTimers(NCTMKEY first, NCTMKEY last) {
  const auto begin = timers_.lower_bound(first);
  const auto end = timers_.upper_bound(last);
  // The flag also makes events already queued stale, so they are dropped instead of dispatched.
  std::for_each(begin, end, [](const auto& entry) { entry.second->dead = true; });
  timers_.erase(begin, end);
  std::erase_if(schedule_, [](const auto& entry) { return entry.second->dead; });
}

std::int64_t CNcSocketReactor::Now() {
  const std::uint32_t tick = NcGetTickCount();
  // The unsigned difference survives the wrap of the tick count: from 4294967290 to 4 it is 10.
  clock_.now += static_cast<std::int32_t>(tick - clock_.lastTick);
  clock_.lastTick = tick;
  return clock_.now;
}

void CNcSocketReactor::CheckTimer() {
  const std::int64_t now = Now();
  const auto end = schedule_.upper_bound(now);
  // Copied out first, because a new due time may also lie in the past and would be met again in
  // the same pass.
  const std::vector<std::pair<std::int64_t, TimerRef>> expired(schedule_.begin(), end);
  schedule_.erase(schedule_.begin(), end);
  for (const auto& [due, timer] : expired) {
    schedule_.emplace(NextDueTime(due, now, timer->period), timer);
    AddTimerEvent(timer);
  }
}

void CNcSocketReactor::AddTimerEvent(const TimerRef& timer) {
  // An event counts until its handler has returned. Further ones are dropped, but the timer stays
  // scheduled.
  if (timer->eventsQueued >= kMostQueuedEvents) return;
  ++timer->eventsQueued;
  events_.push_back({EventKind::Timer, FindSocket(timer->key.descriptor, timer->owner), timer});
}

int CNcSocketReactor::TimeToNextTimer() {
  if (schedule_.empty()) return CNcSEManager::kNoTimeout;
  // At least 1, since poll takes a negative time-out as endless: due 500 at time 520 gives 1, not
  // -20.
  return static_cast<int>(std::clamp<std::int64_t>(schedule_.begin()->first - Now(), 1, INT32_MAX));
}

}  // namespace NCLIB
