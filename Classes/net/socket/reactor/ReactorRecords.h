#pragma once

// What the reactor keeps about sockets, timers and events. Everything here is guarded by the reactor's mutex.

#include <compare>
#include <cstdint>
#include <memory>

#include "net/socket/NcSocketApi.h"
#include "net/socket/NcSystem.h"

namespace NCLIB {

inline constexpr NcThreadId kNoThread = 0;

// A registered socket. Queued events keep the record alive after the socket has gone.
struct NCTBSECSTRUCT {
  struct Connect {
    bool checkPending = false;
    bool unreported = false;  // The next read or write event is delivered as "connected".
    bool failed = false;
    bool failureReported = false;
  };

  CNcSocket* owner = nullptr;  // Null once unregistered.
  int descriptor = kNoDescriptor;
  NcThreadId dispatcher = kNoThread;
  Connect connect;
  bool listening = false;
  bool writeWanted = false;
  bool writePending = false;  // A writable event is queued.
  int readsQueued = 0;
};

struct NCTMKEY {
  int descriptor = kNoDescriptor;
  NcTimerId id = 0;

  auto operator<=>(const NCTMKEY&) const = default;
};

struct NCTMSTRUCT {
  NCTMKEY key;
  std::uint32_t period = 0;
  NcTimerCallback callback = nullptr;  // Process timers only.
  CNcSocket* owner = nullptr;
  NcThreadId dispatcher = kNoThread;  // Process timers only: a socket's timers go by the socket's claim.
  int eventsQueued = 0;
  bool dead = false;
};

enum class EventKind {
  Readable = 1,
  Writable = 2,
  Timer = 4,
  Notify = 8,
  Accept = 16,
  Connected = 32,
  ConnectFailed = 64
};

struct NCSESTRUCT {
  EventKind kind = EventKind::Readable;
  std::shared_ptr<NCTBSECSTRUCT> socket{};  // Null for a process timer.
  std::shared_ptr<NCTMSTRUCT> timer{};
  void* argument = nullptr;

  bool IsStale() const { return (socket && !socket->owner) || (timer && timer->dead); }
  NcThreadId& Dispatcher() const { return socket ? socket->dispatcher : timer->dispatcher; }
};

}  // namespace NCLIB
