#include "data/saving/SaveQueue.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

#include "engine/io/FileIo.h"
#include "framework/base/Xxtea.h"

namespace {

namespace fs = std::filesystem;

// This library links without the engine, and so without its log, which writes to standard error too.
void LogError(const std::string& line) { fmt::print(stderr, "{}\n", line); }

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// What stands at the path and cannot be read is renamed, never deleted, so that the next save can take its place.
void SetAside(const std::string& path) {
  const auto aside = engine::SetAside(path);
  LogError(fmt::format("the file {} cannot be read; {}", path,
                       aside ? "it is kept as " + aside->string() : std::string("nor can it be set aside")));
}

bool Write(const SealedFile& file, std::string_view plain) {
  if (xxtea::WriteFile(file.path, plain, file.key)) return true;
  std::error_code error;
  if (!Exists(file.path) || fs::is_regular_file(file.path, error)) return false;
  SetAside(file.path);
  return xxtea::WriteFile(file.path, plain, file.key);
}

}  // namespace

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
  if (!plain && Exists(file.path)) SetAside(file.path);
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
    if (!Write(job.file, wire::AsText(job.plain))) LogError("cannot save " + job.file.path);
    lock.lock();
    jobs_.pop_front();
    changed_.notify_all();
  }
}
