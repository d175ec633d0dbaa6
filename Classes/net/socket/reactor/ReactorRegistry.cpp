/*
 * Keeps a record for each registered socket and turns requests into poll interests, flags and
 * queued events. Most requests go through WithSocket, which checks the owner and holds mutex_
 * while the action runs, so an action must not call anything that locks it again. RemoveSocket
 * makes a record stale by clearing its owner; Unregister then waits until no poll and no other
 * thread's handler still uses it.
 */
#include <limits>

#include "net/socket/reactor/CNcSocketReactor.h"

namespace NCLIB {

NcTidLock CNcSocketReactor::Register(int descriptor, CNcSocket* owner, bool claimed) {
  auto socket = std::make_shared<NCTBSECSTRUCT>();
  socket->owner = owner;
  socket->descriptor = descriptor;
  socket->dispatcher = claimed ? NcGetCurrentThreadId() : kNoThread;
  const std::scoped_lock lock(mutex_);
  return registry_.try_emplace(descriptor, socket).second ? socket : nullptr;
}

void CNcSocketReactor::ReleaseTidLock(NCTBSECSTRUCT& socket) {
  const std::scoped_lock lock(mutex_);
  socket.dispatcher = kNoThread;
  // Events held back by the claim did not count as dispatchable, so the network thread may be
  // asleep in poll.
  RefreshWait();
}

void CNcSocketReactor::Unregister(int descriptor) {
  const SocketRef socket = RemoveSocket(descriptor);
  if (!socket) return;
  // The descriptor is about to be closed and its number reused, so no poll may still hold it.
  TurnOffWait();
  // The running cycle is only flushed: the next one builds its poll list without this descriptor.
  // mutex_ must be free up to here, since a cycle needs it to finish.
  TurnOnWait();
  const NcThreadId self = NcGetCurrentThreadId();
  std::unique_lock lock(mutex_);
  // A socket closed from its own handler is claimed by this thread, and waiting for that claim
  // would never end.
  dispatched_.wait(lock, [&] { return socket->dispatcher == kNoThread || socket->dispatcher == self; });
}

CNcSocketReactor::SocketRef CNcSocketReactor::RemoveSocket(int descriptor) {
  const std::scoped_lock lock(mutex_);
  const auto entry = registry_.extract(descriptor);
  if (entry.empty()) return nullptr;
  entry.mapped()->owner = nullptr;
  // Keys sort by descriptor and then by id, so for descriptor 7 the range ends before the first
  // timer of 8.
  RemoveTimers({descriptor, 0}, {descriptor, std::numeric_limits<NcTimerId>::max()});
  wait_.Forget(descriptor);
  return entry.mapped();
}

CNcSocketReactor::SocketRef CNcSocketReactor::FindSocket(int descriptor, const CNcSocket* owner) const {
  const auto found = registry_.find(descriptor);
  // The owner must match too, or a late call for a closed socket could reach a new one that got
  // its number.
  return found != registry_.end() && found->second->owner == owner ? found->second : nullptr;
}

bool CNcSocketReactor::WithSocket(int descriptor, CNcSocket* owner,
                                  const std::function<void(const SocketRef&)>& action) {
  const std::scoped_lock lock(mutex_);
  const SocketRef socket = FindSocket(descriptor, owner);
  if (socket) action(socket);
  return socket != nullptr;
}

void CNcSocketReactor::WantRead(int descriptor, CNcSocket* owner) {
  // While a read is queued or being handled, input stays off; FinishEvent turns it on again.
  WithSocket(descriptor, owner,
             [&](const SocketRef& socket) { wait_.WatchInput(descriptor, socket->readsQueued == 0); });
}

void CNcSocketReactor::WantWrite(int descriptor, CNcSocket* owner) {
  WithSocket(descriptor, owner, [&](const SocketRef& socket) {
    socket->writeWanted = true;
    if (!socket->writePending) wait_.WatchOutput(descriptor, true);
  });
}

void CNcSocketReactor::WantAccept(int descriptor, CNcSocket* owner) {
  WithSocket(descriptor, owner, [&](const SocketRef& socket) {
    socket->listening = true;
    wait_.WatchInput(descriptor, true);
  });
}

void CNcSocketReactor::WantConnect(int descriptor, CNcSocket* owner) {
  WithSocket(descriptor, owner, [&](const SocketRef& socket) {
    socket->connect.unreported = true;
    wait_.WatchOutput(descriptor, true);
  });
}

void CNcSocketReactor::SetConnectCheck(int descriptor, CNcSocket* owner, int state) {
  WithSocket(descriptor, owner, [&](const SocketRef& socket) {
    // A state of 1 asks for a check at the first readiness, 0 cancels it, and -1 reports the
    // failure at once.
    socket->connect.checkPending = state > 0;
    if (state >= 0) return;
    ReportConnectFailure(socket);
    RefreshWait();
  });
}

void CNcSocketReactor::MarkConnected(int descriptor, CNcSocket* owner) {
  WithSocket(descriptor, owner, [&](const SocketRef& socket) {
    socket->connect.unreported = true;
    // No readiness is awaited here, so the event is queued by hand; TakeEvent delivers it as
    // "connected".
    AddEvent(socket, EventKind::Writable);
    wait_.WatchInput(descriptor, true);
    RefreshWait();
  });
}

bool CNcSocketReactor::PostNotify(int descriptor, CNcSocket* owner, void* argument) {
  return WithSocket(descriptor, owner, [&](const SocketRef& socket) {
    events_.push_back({.kind = EventKind::Notify, .socket = socket, .argument = argument});
    RefreshWait();
  });
}

}  // namespace NCLIB
