#include "net/socket/NcSystem.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <memory>

namespace NCLIB {
namespace {

constexpr std::size_t kThreadStackSize = 1 << 20;
constexpr int kFirstRealTimeSignal = 32;
constexpr int kLastRealTimeSignal = 64;

struct ThreadStart {
  NcThreadFunction function;
  void* argument;
  std::atomic<NcThreadId>* id;
};

void* RunThread(void* opaque) {
  const ThreadStart start = *std::unique_ptr<ThreadStart>(static_cast<ThreadStart*>(opaque));
  if (start.id) *start.id = NcGetCurrentThreadId();
  start.function(start.argument);
  return nullptr;
}

NcThread StartThread(std::unique_ptr<ThreadStart> start) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kThreadStackSize);
  NcThread thread = 0;
  const bool started = pthread_create(&thread, &attributes, RunThread, start.get()) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) return 0;
  static_cast<void>(start.release());  // The new thread owns it now.
  return thread;
}

}  // namespace

void NcSleep(std::uint32_t ms) {
  timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1'000'000};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

std::int32_t NcInterlockedIncrement(std::int32_t* place) { return ++std::atomic_ref(*place); }

std::int32_t NcInterlockedDecrement(std::int32_t* place) { return --std::atomic_ref(*place); }

std::int32_t NcInterlockedExchangeAdd(std::int32_t* place, std::int32_t amount) {
  return std::atomic_ref(*place).fetch_add(amount);
}

bool NcInterlockedCompareAndSwap(std::int32_t expected, std::int32_t desired, std::int32_t* place) {
  return std::atomic_ref(*place).compare_exchange_strong(expected, desired);
}

void NcLockerInit(NcLocker* locker) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(locker, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

void NcLockerEnter(NcLocker* locker) { pthread_mutex_lock(locker); }

bool NcLockerTryEnter(NcLocker* locker) { return pthread_mutex_trylock(locker) == 0; }

void NcLockerLeave(NcLocker* locker) { pthread_mutex_unlock(locker); }

void NcLockerDelete(NcLocker* locker) { pthread_mutex_destroy(locker); }

NcThread NcCreateThread(NcThreadFunction function, void* argument, NcThreadId* id) {
  std::atomic<NcThreadId> reported{0};
  const NcThread thread =
      StartThread(std::make_unique<ThreadStart>(ThreadStart{function, argument, id ? &reported : nullptr}));
  if (thread == 0 || !id) return thread;
  while (reported == 0) NcSleep(1);
  *id = reported;
  return thread;
}

void NcDetachThread(NcThread thread) { pthread_detach(thread); }

void NcWaitForThread(NcThread thread) { pthread_join(thread, nullptr); }

void NcWaitForThreads(std::span<const NcThread> threads) {
  for (const NcThread thread : threads) NcWaitForThread(thread);
}

NcThreadId NcGetCurrentThreadId() { return gettid(); }

int NcGetLastError() { return errno; }

void NcSetLastError(int error) { errno = error; }

bool NcFail(int error) {
  NcSetLastError(error);
  return false;
}

void NcInitTypicalSignals() {
  NcDisableSignal(kFirstRealTimeSignal, kLastRealTimeSignal);
  for (const int number : {SIGPIPE, SIGIO, SIGFPE}) NcDisableSignal(number, number);
}

void NcDisableSignal(int first, int last) {
  sigset_t signals;
  sigemptyset(&signals);
  for (int number = first; number <= last; ++number) sigaddset(&signals, number);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void NcIgnoreSignal(int first, int last) {
  struct sigaction action {};
  action.sa_handler = [](int) {};
  for (int number = first; number <= last; ++number) sigaction(number, &action, nullptr);
}

}  // namespace NCLIB

// Linux frees the descriptor even when the call is interrupted, and a second close could hit one that another thread
// has just opened. An interruption therefore counts as done.
int NCGLOBAL::closesocket(int descriptor) { return close(descriptor) == 0 || errno == EINTR ? 0 : -1; }
