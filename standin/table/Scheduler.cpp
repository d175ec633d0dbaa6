/*
 * Puts the scheduler on an asio loop. Timers fire on the loop, while background work runs on a
 * pool of one thread, one piece after another, and posts its follow-up back to the loop.
 */
#include "standin/table/Scheduler.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>

namespace standin {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

class LoopScheduler final : public Scheduler {
 public:
  explicit LoopScheduler(asio::io_context& loop) : loop_(loop) {}

  double Now() const override { return Seconds(Clock::now().time_since_epoch()).count(); }

  void After(double seconds, Task task) override {
    auto timer =
        std::make_shared<asio::steady_timer>(loop_, std::chrono::duration_cast<Clock::duration>(Seconds(seconds)));
    // The handler owns the timer. Without that share it would be destroyed when After returns,
    // which cancels the wait.
    timer->async_wait([timer, task = std::move(task)](const asio::error_code& error) {
      if (!error) task();
    });
  }

  void InBackground(Task work, Task done) override {
    asio::post(worker_, [this, work = std::move(work), done = std::move(done)]() mutable {
      work();
      asio::post(loop_, std::move(done));
    });
  }

 private:
  asio::io_context& loop_;
  asio::thread_pool worker_{1};
};

}  // namespace

std::unique_ptr<Scheduler> MakeLoopScheduler(asio::io_context& loop) { return std::make_unique<LoopScheduler>(loop); }

}  // namespace standin
