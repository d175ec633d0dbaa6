/*
 * Blocks one thread in poll over a changing set of descriptors and reports what became ready.
 * WaitForEvent copies the interests into polled_ under the lock, polls without it, then calls back
 * for each kind of readiness. Other threads may change interests or ask for a wake meanwhile; a
 * byte in the pipe then ends the poll.
 */
#include "net/socket/reactor/CNcSEManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <span>

#include "net/socket/NcSystem.h"

namespace NCLIB {
namespace {

void Report(const pollfd& entry, const CNcSEManager::Callback& callback) {
  // A pending error is collected by the next receive. Unless the reader hears of it, poll reports it for ever.
  const bool readerHasError = (entry.revents & (POLLERR | POLLHUP)) && (entry.events & POLLIN);
  if ((entry.revents & POLLIN) || readerHasError) callback(entry.fd, CNcSEManager::Ready::Input);
  if (entry.revents & POLLOUT) callback(entry.fd, CNcSEManager::Ready::Output);
  if (entry.revents & POLLERR) callback(entry.fd, CNcSEManager::Ready::Error);
}

}  // namespace

CNcSEManager::~CNcSEManager() {
  for (const int end : pipe_) {
    if (end != -1) NCGLOBAL::closesocket(end);
  }
}

void CNcSEManager::Watch(int descriptor, short events, bool on) {
  const std::scoped_lock lock(mutex_);
  const short before = interest_[descriptor];
  const auto after = static_cast<short>(on ? before | events : before & ~events);
  if (after == 0) {
    interest_.erase(descriptor);
  } else {
    interest_[descriptor] = after;
  }
  if (after != before) InterruptPoll();
}

void CNcSEManager::Wake() {
  const std::scoped_lock lock(mutex_);
  // Remembered for a wait that has not begun: BeginPoll then returns false and the poll is
  // skipped.
  wakePending_ = true;
  InterruptPoll();
}

void CNcSEManager::InterruptPoll() {
  if (!insidePoll_) return;
  const char byte = 0;
  [[maybe_unused]] const auto written = write(pipe_[1], &byte, 1);  // A full pipe ends the poll just as well.
}

bool CNcSEManager::WaitForEvent(const Callback& callback, int timeoutMs) {
  if (BeginPoll()) poll(polled_.data(), polled_.size(), timeoutMs);
  EndPoll();
  bool anyReady = false;
  for (const pollfd& entry : std::span(polled_).subspan(1)) {
    anyReady |= entry.revents != 0;
    Report(entry, callback);
  }
  return anyReady;
}

bool CNcSEManager::BeginPoll() {
  const std::scoped_lock lock(mutex_);
  // On failure both ends go back to -1. poll ignores a negative descriptor, and the next wait
  // tries again.
  if (pipe_[0] == -1 && pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) pipe_[0] = pipe_[1] = -1;
  polled_.assign(1, {pipe_[0], POLLIN, 0});
  for (const auto& [descriptor, events] : interest_) polled_.push_back({descriptor, events, 0});
  // Set before poll starts, so a change made in between leaves a byte that ends the poll at once.
  insidePoll_ = true;
  return !wakePending_;
}

void CNcSEManager::EndPoll() {
  const std::scoped_lock lock(mutex_);
  insidePoll_ = wakePending_ = false;
  if (polled_[0].revents == 0) return;
  char bytes[4];
  // A short read means the pipe is empty: with 5 bytes waiting, the reads return 4 and 1.
  while (read(pipe_[0], bytes, sizeof bytes) == sizeof bytes) {
  }
}

}  // namespace NCLIB
