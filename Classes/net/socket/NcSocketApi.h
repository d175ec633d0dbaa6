#pragma once

// The door to the process's reactor. A network thread waits on every socket and queues events; the handlers run on the
// thread that dispatches them, which in the game is always the main thread. Failures set the C error number.

#include <cstdint>
#include <memory>

namespace NCLIB {

class CNcSocket;
struct NCTBSECSTRUCT;

using NcTimerId = std::uint32_t;
using NcTimerCallback = void (*)(NcTimerId id);
using NcProcessorCallback = void (*)();
using NcTidLock = std::shared_ptr<NCTBSECSTRUCT>;

inline constexpr int kNoDescriptor = -1;
inline constexpr NcTimerId kHeartBeatTimer = 0;
inline constexpr NcTimerId kConnectTimer = 0xFFFFFFFF;

// The game's way in: blocks the typical signals, creates the reactor and starts the thread. Calling it again is
// harmless.
void NcStartNetwork();
// To be called every frame: runs every queued handler, if the network thread has said that there are any.
void NcPumpEvents();
// Moves the tick count forward and lets the timers notice.
void NcSocketAdvanceTime(std::uint32_t ms);

// Creates the reactor for the life of the process.
void NcSocketInitSmart();
// The counted pair of the same: the last Term stops and frees, unless NcSocketInitSmart was called.
void NcSocketInit();
void NcSocketTerm();
// Starts the network thread, which calls `processor` while events wait, or dispatches them itself without one.
bool NcSocketAsyncProcessor(NcProcessorCallback processor);
// Runs at most one handler. False when no event could be taken.
bool NcSocketDispatchEvents();

// With `lock`, no other thread dispatches the socket's events until NcSocketReleaseTidLock.
bool NcSocketRegister(int descriptor, CNcSocket* owner, NcTidLock* lock = nullptr);
void NcSocketReleaseTidLock(NcTidLock& lock);
// Drops the socket's timers and queued events, and returns once no other thread is inside one of its handlers.
void NcSocketUnregister(int descriptor);

// These do nothing unless the descriptor is registered to `owner`.
void NcRegisterReadEvent(int descriptor, CNcSocket* owner);
void NcRegisterWriteEvent(int descriptor, CNcSocket* owner);  // One OnSend for each call.
void NcRegisterConnectEvent(int descriptor, CNcSocket* owner);
void NcRegisterConnectReadEvent(int descriptor, CNcSocket* owner);  // Connected by other means: OnConnect follows.
void NcRegisterAcceptEvent(int descriptor, CNcSocket* owner);
void NcRegisterAcceptReadEvent(int descriptor, CNcSocket* owner);

inline constexpr int kConnectCheckPending = 1;  // The next event decides whether the connect worked.
inline constexpr int kConnectCheckPassed = 0;
inline constexpr int kConnectCheckFailed = -1;  // One connect-failed event follows.
void NcRegisterConnectCheck(int descriptor, CNcSocket* owner, int state);

// Waits for a running connect. A socket that reached itself does not count as connected.
bool NcConnectCheck(int descriptor, std::uint32_t timeoutMs);

bool NcSocketPostNotify(int descriptor, CNcSocket* owner, void* argument);

// Timers repeat until killed, every 10 ms at the fastest. Setting an id again replaces its timer.
bool NcSocketSetTimer(int descriptor, CNcSocket* owner, NcTimerId id, std::int32_t periodMs,
                      NcTimerCallback callback = nullptr);
bool NcSocketKillTimer(int descriptor, CNcSocket* owner, NcTimerId id);
bool NcSetTimer(NcTimerId id, std::int32_t periodMs, NcTimerCallback callback);
bool NcKillTimer(NcTimerId id);

}  // namespace NCLIB
