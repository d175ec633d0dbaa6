#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "net/socket/reactor/CNcSocketReactor.h"

namespace NCLIB {

// The process's reactor and the network thread that drives it. The thread shares ownership while it runs.
class CNcSocketManager : public std::enable_shared_from_this<CNcSocketManager> {
 public:
  CNcSocketReactor& Reactor() { return reactor_; }

  // False when the thread runs already or cannot be started.
  bool Start(NcProcessorCallback processor);
  void Stop();

 private:
  static void ThreadMain(void* sharedSelf);
  void Run();
  void DispatchBatch();

  std::mutex mutex_;
  NcThread thread_ = 0;
  NcThreadId threadId_ = kNoThread;
  std::atomic<bool> running_{false};
  NcProcessorCallback processor_ = nullptr;
  CNcSocketReactor reactor_;
};

}  // namespace NCLIB
