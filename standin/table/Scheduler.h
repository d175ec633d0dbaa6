#pragma once

#include <functional>
#include <memory>

namespace asio {
class io_context;
}

namespace standin {

// The tables' time and their second thread. Everything but `work` runs on the socket loop.
class Scheduler {
 public:
  using Task = std::function<void()>;

  virtual ~Scheduler() = default;
  // Seconds since some moment in the past.
  virtual double Now() const = 0;
  virtual void After(double seconds, Task task) = 0;
  virtual void InBackground(Task work, Task done) = 0;
};

// `loop` must outlive it.
std::unique_ptr<Scheduler> MakeLoopScheduler(asio::io_context& loop);

// One pending task at a time. Setting it again, cancelling or destroying it drops the task.
class Alarm {
 public:
  explicit Alarm(Scheduler& scheduler) : scheduler_(scheduler) {}
  Alarm(const Alarm&) = delete;

  void Set(double seconds, Scheduler::Task task) { scheduler_.After(seconds, Guard(std::move(task))); }
  void SetAfterWork(Scheduler::Task work, Scheduler::Task task) {
    scheduler_.InBackground(std::move(work), Guard(std::move(task)));
  }
  void Cancel() { pending_.reset(); }
  bool IsSet() const { return pending_ != nullptr; }

 private:
  Scheduler::Task Guard(Scheduler::Task task) {
    pending_ = std::make_shared<Scheduler::Task>(std::move(task));
    return [this, weak = std::weak_ptr(pending_)] {
      if (const auto due = weak.lock()) {
        Cancel();
        (*due)();
      }
    };
  }

  Scheduler& scheduler_;
  std::shared_ptr<Scheduler::Task> pending_;
};

}  // namespace standin
