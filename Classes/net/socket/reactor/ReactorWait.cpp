// The network thread's half of the reactor: waiting, and recording what it saw.

#include <algorithm>
#include <utility>

#include "net/socket/reactor/CNcSocketReactor.h"

namespace NCLIB {
namespace {

constexpr std::int32_t kCycleRunning = 1;
constexpr std::int32_t kTurnOffRequest = 2;
constexpr std::uint32_t kConnectCheckMs = 100;

EventKind KindOf(CNcSEManager::Ready ready) {
  if (ready == CNcSEManager::Ready::Input) return EventKind::Readable;
  // AddEvent queues nothing for an error unless a connection attempt is being checked or has
  // failed.
  return ready == CNcSEManager::Ready::Output ? EventKind::Writable : EventKind::ConnectFailed;
}

}  // namespace

// The gate is held from PrepareWait to the last callback, so TurnOffWait can wait for the whole
// cycle. mutex_ is free during the poll; a RefreshWait that falls between PrepareWait and the poll
// is remembered and skips it.
bool CNcSocketReactor::WaitCycle() {
  EnterGate();
  const std::optional<int> timeout = PrepareWait();
  const auto record = [this](int descriptor, CNcSEManager::Ready ready) { OnReady(descriptor, ready); };
  const bool eventsWait = !timeout || wait_.WaitForEvent(record, *timeout);
  LeaveGate();
  return eventsWait;
}

// The time-out of the poll, or nothing when events are queued already.
std::optional<int> CNcSocketReactor::PrepareWait() {
  const std::scoped_lock lock(mutex_);
  if (HasEventToDispatch()) return std::nullopt;
  CheckTimer();
  if (HasEventToDispatch()) return std::nullopt;
  return TimeToNextTimer();
}

bool CNcSocketReactor::HasEventToDispatch() {
  std::erase_if(events_, std::mem_fn(&NCSESTRUCT::IsStale));
  // Events behind a claim do not count. Otherwise the network thread would spin without polling
  // until the claim was released.
  return std::ranges::any_of(events_, [](const NCSESTRUCT& event) { return event.Dispatcher() == kNoThread; });
}

void CNcSocketReactor::WaitForDispatch() {
  std::unique_lock lock(mutex_);
  dispatched_.wait_for(lock, std::chrono::milliseconds(1), [this] { return !HasEventToDispatch(); });
}

void CNcSocketReactor::EnterGate() {
  // A failed exchange puts the current value into seen, and wait sleeps until it changes. Any
  // turn-off request makes the gate 2 or more and keeps the cycle out.
  for (std::int32_t seen = 0; !gate_.compare_exchange_strong(seen, kCycleRunning); seen = 0) gate_.wait(seen);
}

void CNcSocketReactor::LeaveGate() {
  // Subtracted, not set to 0, to keep requests made meanwhile: 3 becomes 2.
  gate_ -= kCycleRunning;
  gate_.notify_all();
}

void CNcSocketReactor::TurnOffWait() {
  // The request comes before the wake. In the other order the woken thread could start a new cycle
  // and sleep in it.
  gate_ += kTurnOffRequest;
  RefreshWait();
  for (std::int32_t seen = gate_; seen & kCycleRunning; seen = gate_) gate_.wait(seen);
}

void CNcSocketReactor::TurnOnWait() {
  gate_ -= kTurnOffRequest;
  gate_.notify_all();
}

void CNcSocketReactor::OnReady(int descriptor, CNcSEManager::Ready ready) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = registry_.find(descriptor); found != registry_.end()) AddEvent(found->second, KindOf(ready));
}

void CNcSocketReactor::AddEvent(const SocketRef& socket, EventKind kind) {
  // The check is made once, at the first readiness, and an error fails the attempt without it.
  if (std::exchange(socket->connect.checkPending, false)) {
    socket->connect.failed = kind == EventKind::ConnectFailed || !NcConnectCheck(socket->descriptor, kConnectCheckMs);
  }
  if (socket->connect.failed) return ReportConnectFailure(socket);
  if (kind == EventKind::Readable) {
    ++socket->readsQueued;
    // Left on, poll would report the unread data in every cycle.
    wait_.WatchInput(socket->descriptor, false);
    events_.push_back({socket->listening ? EventKind::Accept : EventKind::Readable, socket});
  } else if (kind == EventKind::Writable) {
    socket->writePending = true;
    wait_.WatchOutput(socket->descriptor, false);
    events_.push_back({kind, socket});
  }
}

void CNcSocketReactor::ReportConnectFailure(const SocketRef& socket) {
  socket->connect.failed = true;
  // Left in the poll list, a failed socket could go on reporting its error.
  wait_.Forget(socket->descriptor);
  if (!std::exchange(socket->connect.failureReported, true)) events_.push_back({EventKind::ConnectFailed, socket});
}

}  // namespace NCLIB
