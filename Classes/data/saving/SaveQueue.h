#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "framework/codec/Wire.h"

// An encrypted file, by its full path.
struct SealedFile {
  std::string path;
  std::string key;
};

// Encrypts and writes files on a thread of its own, in the order in which they were queued. Each replaces the old one
// atomically, and is readable by its owner alone. A failed write is logged. Whatever stands at a path and cannot be
// read, a folder, a cut or foreign file, is renamed out of the way (engine::SetAside), never deleted.
class SaveQueue {
 public:
  // The process's queue. What it holds when the process exits is still written.
  static SaveQueue& Get();

  SaveQueue() = default;
  ~SaveQueue();

  void Save(SealedFile file, wire::Bytes plain);
  // Waits for the queued writes first, so that it never gives an outdated file. Nothing when the file is missing or
  // does not decrypt; one that does not is set aside.
  std::optional<wire::Bytes> Load(const SealedFile& file);
  // Returns once everything queued is on the disk.
  void Drain();

 private:
  struct DataSave {
    SealedFile file;
    wire::Bytes plain;
  };

  void ThreadSaveData();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<DataSave> jobs_;  // The one being written stays at the front until it is done.
  bool ending_ = false;
  std::thread thread_{&SaveQueue::ThreadSaveData, this};
};
