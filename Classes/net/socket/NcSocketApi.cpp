/*
 * Gives sockets and timers plain functions in front of one shared manager and its reactor.
 * Start-up creates the manager and gives it a callback that raises eventsReady; NcPumpEvents then
 * dispatches what has gathered. Each call looks the reactor up anew, so before start-up and after
 * shut-down requests fail or do nothing instead of touching a missing object.
 */
#include "net/socket/NcSocketApi.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "net/socket/CNcSockAddr.h"
#include "net/socket/Deadline.h"
#include "net/socket/reactor/CNcSocketManager.h"

namespace NCLIB {
namespace {

// Written only at start-up and shut-down.
struct Library {
  std::shared_ptr<CNcSocketManager> manager;
  int initCount = 0;
  bool keptUntilExit = false;
};

// Never destroyed: sockets in other static objects may close after the exit hook has run.
Library& TheLibrary() {
  static auto* const library = new Library;
  return *library;
}

std::atomic<bool> eventsReady{false};

void CreateManager() {
  if (!TheLibrary().manager) TheLibrary().manager = std::make_shared<CNcSocketManager>();
}

void DestroyManager() {
  // The manager stops while it can still be reached through the library, and only then is the
  // reference dropped.
  if (TheLibrary().manager) TheLibrary().manager->Stop();
  TheLibrary().manager.reset();
}

CNcSocketReactor* Reactor() { return TheLibrary().manager ? &TheLibrary().manager->Reactor() : nullptr; }

// A TCP connect to a local port can end up connected to itself, with equal peer and local
// addresses. That does not count as a connection, nor does a socket without a peer.
bool ReachedAnotherSocket(int descriptor) {
  const auto peer = NcPeerAddress(descriptor);
  return peer && peer != NcLocalAddress(descriptor);
}

}  // namespace

// The manager must exist before the processor is set, since NcSocketAsyncProcessor fails without
// one.
void NcStartNetwork() {
  NcInitTypicalSignals();
  NcSocketInitSmart();
  NcSocketAsyncProcessor([] { eventsReady = true; });
}

void NcPumpEvents() {
  // The flag is cleared before the events are drained. One that arrives meanwhile raises it again
  // for the next pump, whereas clearing it afterwards could lose that signal.
  if (!eventsReady.exchange(false)) return;
  while (NcSocketDispatchEvents()) {
  }
}

void NcSocketAdvanceTime(std::uint32_t ms) {
  // The clock moves first, so that the reactor refreshes its wait against the new time.
  NcAdvanceTickCount(ms);
  if (auto* reactor = Reactor()) reactor->RefreshWait();
}

// Works once; later calls return at once. The manager then lives until the exit hook, whatever
// NcSocketTerm counts.
void NcSocketInitSmart() {
  if (std::exchange(TheLibrary().keptUntilExit, true)) return;
  CreateManager();
  std::atexit(DestroyManager);
}

void NcSocketInit() {
  ++TheLibrary().initCount;
  CreateManager();
}

void NcSocketTerm() {
  Library& library = TheLibrary();
  // After two NcSocketInit calls the second NcSocketTerm destroys the manager. Surplus calls leave
  // the count at 0.
  if (library.initCount > 0 && --library.initCount == 0 && !library.keptUntilExit) DestroyManager();
}

bool NcSocketAsyncProcessor(NcProcessorCallback processor) {
  return TheLibrary().manager && TheLibrary().manager->Start(processor);
}

bool NcSocketDispatchEvents() { return Reactor() && Reactor()->DispatchEvent(); }

// Without a descriptor the error is EBADF; a missing reactor or owner, or a refused registration,
// gives EINVAL. A caller that passes `lock` receives the record and gives it back through
// NcSocketReleaseTidLock.
bool NcSocketRegister(int descriptor, CNcSocket* owner, NcTidLock* lock) {
  if (descriptor == kNoDescriptor) return NcFail(EBADF);
  NcTidLock record = Reactor() && owner ? Reactor()->Register(descriptor, owner, lock != nullptr) : nullptr;
  if (!record) return NcFail(EINVAL);
  if (lock) *lock = std::move(record);
  return true;
}

void NcSocketReleaseTidLock(NcTidLock& lock) {
  if (lock && Reactor()) Reactor()->ReleaseTidLock(*lock);
  lock.reset();
}

void NcSocketUnregister(int descriptor) {
  // Sockets that close after the exit hook find no reactor here, and there is nothing left to
  // unregister.
  if (auto* reactor = Reactor()) reactor->Unregister(descriptor);
}

void NcRegisterReadEvent(int descriptor, CNcSocket* owner) {
  if (auto* reactor = Reactor()) reactor->WantRead(descriptor, owner);
}

void NcRegisterWriteEvent(int descriptor, CNcSocket* owner) {
  if (auto* reactor = Reactor()) reactor->WantWrite(descriptor, owner);
}

void NcRegisterConnectEvent(int descriptor, CNcSocket* owner) {
  if (auto* reactor = Reactor()) reactor->WantConnect(descriptor, owner);
}

void NcRegisterConnectReadEvent(int descriptor, CNcSocket* owner) {
  if (auto* reactor = Reactor()) reactor->MarkConnected(descriptor, owner);
}

void NcRegisterAcceptEvent(int descriptor, CNcSocket* owner) {
  if (auto* reactor = Reactor()) reactor->WantAccept(descriptor, owner);
}

void NcRegisterAcceptReadEvent(int descriptor, CNcSocket* owner) { NcRegisterReadEvent(descriptor, owner); }

void NcRegisterConnectCheck(int descriptor, CNcSocket* owner, int state) {
  if (auto* reactor = Reactor()) reactor->SetConnectCheck(descriptor, owner, state);
}

bool NcConnectCheck(int descriptor, std::uint32_t timeoutMs) {
  const Deadline deadline(timeoutMs);
  pollfd entry{descriptor, POLLOUT, 0};
  // The time left is worked out again for each try, so interruptions do not extend the wait.
  // kWaitForever becomes -1, which poll takes as no limit. A time-out returns 0 and fails the test
  // below.
  const int ready = deadline.Retry([&] { return poll(&entry, 1, static_cast<int>(deadline.Left())); });
  return ready > 0 && !(entry.revents & (POLLERR | POLLHUP)) && ReachedAnotherSocket(descriptor);
}

bool NcSocketPostNotify(int descriptor, CNcSocket* owner, void* argument) {
  if (descriptor == kNoDescriptor) return NcFail(EBADF);
  return (Reactor() && Reactor()->PostNotify(descriptor, owner, argument)) || NcFail(EINVAL);
}

bool NcSocketSetTimer(int descriptor, CNcSocket* owner, NcTimerId id, std::int32_t periodMs, NcTimerCallback callback) {
  // Checked while still signed: as an unsigned number, -1 would be a period of 4294967295 ms.
  if (periodMs < 1 || !Reactor()) return NcFail(EINVAL);
  return Reactor()->SetTimer({descriptor, id}, owner, static_cast<std::uint32_t>(periodMs), callback) || NcFail(EINVAL);
}

bool NcSocketKillTimer(int descriptor, CNcSocket* owner, NcTimerId id) {
  return (Reactor() && Reactor()->KillTimer({descriptor, id}, owner)) || NcFail(EINVAL);
}

bool NcSetTimer(NcTimerId id, std::int32_t periodMs, NcTimerCallback callback) {
  // Timers without a socket share the reactor's table under kNoDescriptor, so their ids must
  // differ from one another but may equal those of a socket's timers.
  return NcSocketSetTimer(kNoDescriptor, nullptr, id, periodMs, callback);
}

bool NcKillTimer(NcTimerId id) { return NcSocketKillTimer(kNoDescriptor, nullptr, id); }

}  // namespace NCLIB
