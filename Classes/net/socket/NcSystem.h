#pragma once

// The socket library's view of the operating system: sleeping, atomics, locks, threads, signals and the error number.

#include <pthread.h>

#include <cstdint>
#include <span>

#include "framework/base/TickCount.h"

namespace NCLIB {

void NcSleep(std::uint32_t ms);

// Increment and decrement return the new value, exchange-add the old one.
std::int32_t NcInterlockedIncrement(std::int32_t* place);
std::int32_t NcInterlockedDecrement(std::int32_t* place);
std::int32_t NcInterlockedExchangeAdd(std::int32_t* place, std::int32_t amount);
bool NcInterlockedCompareAndSwap(std::int32_t expected, std::int32_t desired, std::int32_t* place);

// A recursive mutex.
using NcLocker = pthread_mutex_t;
void NcLockerInit(NcLocker* locker);
void NcLockerEnter(NcLocker* locker);
bool NcLockerTryEnter(NcLocker* locker);
void NcLockerLeave(NcLocker* locker);
void NcLockerDelete(NcLocker* locker);

// Owns an NcLocker. The lower-case operations make it fit std::scoped_lock.
class CNcLock {
 public:
  CNcLock() { NcLockerInit(&locker_); }
  ~CNcLock() { NcLockerDelete(&locker_); }
  CNcLock(const CNcLock&) = delete;
  CNcLock& operator=(const CNcLock&) = delete;

  void lock() { NcLockerEnter(&locker_); }
  bool try_lock() { return NcLockerTryEnter(&locker_); }
  void unlock() { NcLockerLeave(&locker_); }

 private:
  NcLocker locker_;
};

using NcThread = pthread_t;
using NcThreadId = std::int32_t;  // The kernel's id of a thread, never 0.
using NcThreadFunction = void (*)(void* argument);

// Returns 0 on failure. With `id` the call waits until the new thread has stored its id there.
NcThread NcCreateThread(NcThreadFunction function, void* argument, NcThreadId* id = nullptr);
void NcDetachThread(NcThread thread);
void NcWaitForThread(NcThread thread);
void NcWaitForThreads(std::span<const NcThread> threads);
NcThreadId NcGetCurrentThreadId();

int NcGetLastError();
void NcSetLastError(int error);

// Sets the error number and returns false.
bool NcFail(int error);

// Blocks broken-pipe, I/O, arithmetic and real-time signals in this thread and in those it starts from now on.
void NcInitTypicalSignals();
void NcDisableSignal(int first, int last);
void NcIgnoreSignal(int first, int last);

}  // namespace NCLIB

namespace NCGLOBAL {

int closesocket(int descriptor);

}  // namespace NCGLOBAL
