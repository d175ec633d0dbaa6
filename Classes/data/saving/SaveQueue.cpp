#include "data/saving/SaveQueue.h"

#include "framework/base/Xxtea.h"

SaveQueue& SaveQueue::Get() {
  static SaveQueue queue;
  return queue;
}

SaveQueue::~SaveQueue() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SaveQueue::Save(SealedFile file, wire::Bytes plain) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back({std::move(file), std::move(plain)});
  changed_.notify_all();
}

std::optional<wire::Bytes> SaveQueue::Load(const SealedFile& file) {
  Drain();
  const auto plain = xxtea::ReadFile(file.path, file.key);
  if (!plain) return std::nullopt;
  return wire::Bytes(plain->begin(), plain->end());
}

void SaveQueue::Drain() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty(); });
}

void SaveQueue::ThreadSaveData() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
    if (jobs_.empty()) return;
    const DataSave job = std::move(jobs_.front());
    // A slow disk must not hold up a frame that queues the next file.
    lock.unlock();
    xxtea::WriteFile(job.file.path, wire::AsText(job.plain), job.file.key);
    lock.lock();
    jobs_.pop_front();
    changed_.notify_all();
  }
}
