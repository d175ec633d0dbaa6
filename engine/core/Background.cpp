#include "engine/core/Background.h"

#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

// Its threads wait for work as long as the process lives.
class BackgroundThreads {
 public:
  void Add(std::function<void()> work) {
    constexpr int kThreads = 2;
    {
      const std::lock_guard lock(mutex_);
      work_.push_back(std::move(work));
      if (started_ < kThreads) {
        ++started_;
        std::thread([this] { Work(); }).detach();
      }
    }
    wake_.notify_one();
  }

 private:
  void Work() {
    GiveWayToFrames();
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !work_.empty(); });
        work = std::move(work_.front());
        work_.pop_front();
      }
      work();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> work_;
  int started_ = 0;
};

}  // namespace

void GiveWayToFrames() {
  // On Linux a thread's niceness is its own. Raising it needs no right.
  constexpr int kNiceness = 10;
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
}

void RunInBackground(std::function<void()> work) { Immortal<BackgroundThreads>().Add(std::move(work)); }

}  // namespace engine
