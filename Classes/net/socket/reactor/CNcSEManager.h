#pragma once

#include <poll.h>

#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace NCLIB {

// The network thread's wait: one poll over every descriptor of interest and a wake-up pipe.
class CNcSEManager {
 public:
  enum class Ready { Input, Output, Error };
  using Callback = std::function<void(int descriptor, Ready ready)>;
  static constexpr int kNoTimeout = -1;

  CNcSEManager() = default;
  CNcSEManager(const CNcSEManager&) = delete;
  CNcSEManager& operator=(const CNcSEManager&) = delete;
  ~CNcSEManager();

  // A change of interest ends a running poll, so that the next one sees it.
  void WatchInput(int descriptor, bool on) { Watch(descriptor, POLLIN, on); }
  void WatchOutput(int descriptor, bool on) { Watch(descriptor, POLLOUT, on); }
  void Forget(int descriptor) { Watch(descriptor, POLLIN | POLLOUT, false); }

  // Ends the running wait, or the next one when none runs.
  void Wake();

  // True when a socket was ready. One thread at a time; no lock is held during the callback.
  bool WaitForEvent(const Callback& callback, int timeoutMs);

 private:
  void Watch(int descriptor, short events, bool on);
  void InterruptPoll();
  bool BeginPoll();
  void EndPoll();

  std::mutex mutex_;
  std::map<int, short> interest_;
  std::vector<pollfd> polled_;  // Entry 0 is the pipe.
  int pipe_[2] = {-1, -1};
  bool insidePoll_ = false;
  bool wakePending_ = false;
};

}  // namespace NCLIB
