/*
 * Runs the network thread's loop: wait for events, then call the processor or, without one,
 * dispatch a batch here. Start and Stop change the thread's data under mutex_, while the loop
 * tests the atomic running_. Stop clears that flag before it ends the wait, so the woken loop sees
 * it.
 */
#include "net/socket/reactor/CNcSocketManager.h"

namespace NCLIB {
namespace {

constexpr int kDispatchBatch = 32;

using SharedManager = std::shared_ptr<CNcSocketManager>;

}  // namespace

bool CNcSocketManager::Start(NcProcessorCallback processor) {
  const std::scoped_lock lock(mutex_);
  if (running_.exchange(true)) return false;
  processor_ = processor;
  // The heap copy is the thread's own reference. ThreadMain takes it over, or Start deletes it
  // when no thread came up.
  auto* const self = new SharedManager(shared_from_this());
  thread_ = NcCreateThread(ThreadMain, self, &threadId_);
  if (thread_ != 0) return true;
  delete self;
  running_ = false;
  return false;
}

void CNcSocketManager::Stop() {
  const std::scoped_lock lock(mutex_);
  if (!running_.exchange(false)) return;
  // A thread cannot wait for its own end, so a Stop from one of its handlers detaches it.
  if (threadId_ == NcGetCurrentThreadId()) return NcDetachThread(thread_);
  reactor_.RefreshWait();
  NcWaitForThread(thread_);
}

void CNcSocketManager::ThreadMain(void* sharedSelf) {
  const std::unique_ptr<SharedManager> self(static_cast<SharedManager*>(sharedSelf));
  (*self)->Run();
}

void CNcSocketManager::Run() {
  while (running_) {
    if (!reactor_.WaitCycle()) continue;
    if (processor_) {
      processor_();
      reactor_.WaitForDispatch();
    } else {
      DispatchBatch();
    }
  }
}

void CNcSocketManager::DispatchBatch() {
  for (int i = 0; i < kDispatchBatch && running_ && reactor_.DispatchEvent(); ++i) {
  }
}

}  // namespace NCLIB
