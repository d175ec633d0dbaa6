// The dispatching thread's half of the reactor: taking events and calling their handlers.

#include <algorithm>
#include <utility>

#include "net/socket/CNcSocket.h"
#include "net/socket/reactor/CNcSocketReactor.h"

namespace NCLIB {
namespace {

void CallTimerHandler(const NCTMSTRUCT& timer, CNcSocket* owner) {
  // No owner means a process timer, for which SetTimer insists on a callback.
  if (!owner) return timer.callback(timer.key.id);
  if (timer.key.id == kHeartBeatTimer) return owner->OnHeartBeat();
  if (timer.key.id == kConnectTimer) return owner->OnConnTimeoutEntry();
  owner->OnTimeout(timer.key.id);
}

void CallHandler(const NCSESTRUCT& event, CNcSocket* owner) {
  switch (event.kind) {
    case EventKind::Readable:
      return owner->OnReceive();
    case EventKind::Writable:
      return owner->OnSend();
    case EventKind::Timer:
      return CallTimerHandler(*event.timer, owner);
    case EventKind::Notify:
      return owner->OnNotify(event.argument);
    case EventKind::Accept:
      return owner->OnAccept();
    case EventKind::Connected:
      return owner->OnConnectEntry();
    case EventKind::ConnectFailed:
      return owner->OnConnFailEntry();
  }
}

}  // namespace

// Takes the first live event whose record is free or already claimed by this thread. With A1, A2,
// B1 queued and A1's handler running in one thread, another thread skips A2 and gets B1. The
// result is also true when the event taken turned out to be unwanted.
bool CNcSocketReactor::DispatchEvent() {
  const NcThreadId self = NcGetCurrentThreadId();
  std::unique_lock lock(mutex_);
  const auto position = std::ranges::find_if(events_, [self](const NCSESTRUCT& event) {
    return !event.IsStale() && (event.Dispatcher() == kNoThread || event.Dispatcher() == self);
  });
  if (position == events_.end()) return false;
  if (const std::optional<NCSESTRUCT> event = TakeEvent(position)) {
    // A handler may itself dispatch again. Restoring the earlier claim instead of kNoThread keeps
    // the outer handler's hold on the socket.
    const NcThreadId outerClaim = std::exchange(event->Dispatcher(), self);
    CNcSocket* const owner = event->socket ? event->socket->owner : nullptr;
    lock.unlock();
    CallHandler(*event, owner);
    lock.lock();
    event->Dispatcher() = outerClaim;
    FinishEvent(*event);
  }
  dispatched_.notify_all();
  return true;
}

// What to dispatch for a queued event: itself, "connected" ahead of it, or nothing when nobody wants to write.
std::optional<NCSESTRUCT> CNcSocketReactor::TakeEvent(EventQueue::iterator position) {
  const NCSESTRUCT event = *position;
  const bool writable = event.kind == EventKind::Writable;
  const bool connected =
      (writable || event.kind == EventKind::Readable) && std::exchange(event.socket->connect.unreported, false);
  const bool wanted = !writable || event.socket->writeWanted;
  // A readable event behind "connected" stays queued for the next dispatch. A writable one stays
  // only if a write is wanted; after a bare WantConnect the report uses it up.
  if (!connected || !wanted) {
    events_.erase(position);
    // Cleared before the handler runs, so that a WantWrite from inside it asks poll again.
    if (writable) event.socket->writeWanted = event.socket->writePending = false;
  }
  if (connected) return NCSESTRUCT{EventKind::Connected, event.socket};
  return wanted ? std::optional(event) : std::nullopt;
}

void CNcSocketReactor::FinishEvent(const NCSESTRUCT& event) {
  if (event.timer) --event.timer->eventsQueued;
  const bool read = event.kind == EventKind::Readable || event.kind == EventKind::Accept;
  // AddEvent switched input off when it queued the event. Turning it on before the handler had
  // read would report the same data again.
  if (read && --event.socket->readsQueued == 0 && event.socket->owner) wait_.WatchInput(event.socket->descriptor, true);
  // Events that queued up behind this claim did not keep the network thread awake.
  if (!events_.empty()) RefreshWait();
}

}  // namespace NCLIB
