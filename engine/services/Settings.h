#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/services/Value.h"

namespace engine {

// The player's small key-value settings, kept in one property list. Main thread only: callers never share a store
// between threads. A Save hands the whole formatted list to a thread of the store's own, which writes it while the
// frame goes on; when saves come faster than the disk takes them, only the latest is written, and never an older one
// after a newer. Flush waits for that thread. A write that fails is logged there and made again by the next Save or
// Flush. What has changed reaches the disk at the latest when the store is destroyed or follows another folder.
class Settings {
 public:
  // The store in the writable folder. It follows that folder when it changes, and lives in memory while there is none.
  static Settings& Get();

  // A missing file is an empty store. One that cannot be read is set aside under another name (engine::SetAside), after
  // one logged line, and the store starts empty; when it cannot be set aside, nothing is written. An empty path keeps
  // nothing. Saves are readable by the owner alone.
  explicit Settings(std::string path);
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  ~Settings();

  bool Has(std::string_view key) const { return values_.contains(key); }
  bool GetBool(std::string_view key, bool fallback = false) const { return Read(key, fallback).AsBool(); }
  int GetInt(std::string_view key, int fallback = 0) const { return Read(key, fallback).AsInt(); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Read(key, fallback).AsFloat(); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void Set(std::string_view key, Value value);
  void Remove(std::string_view key);
  // Returns once every save and every change is on the disk, each file replaced atomically, so that a reader of the
  // file sees the latest values. False, after a logged line, when the file could not be written.
  bool Flush();
  // Set, then hand the settings to the writing thread without waiting for the disk.
  void Save(std::string_view key, Value value);
  // Set, then return once the settings are on the disk, as Flush does. For a value that a server is told, such as an
  // identity: a crash right after the request must not leave the server knowing what this folder has forgotten.
  bool SaveNow(std::string_view key, Value value);

 private:
  struct Snapshot {
    std::string path, bytes;
  };

  void Open(std::string path);
  Value Read(std::string_view key, const Value& fallback) const;
  // Hands what has changed, or what the last write could not save, to the writing thread. False when nothing is kept.
  bool HandOver();
  void ThreadWrite();

  std::string path_;
  ValueMap values_;
  bool changed_ = false;  // Since the last hand-over.
  bool inMemoryOnly_ = false;

  // Shared with the writing thread, which starts at the first hand-over.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Snapshot> next_;  // The latest hand-over, not yet taken.
  bool writing_ = false;
  bool failed_ = false;  // The last write failed, and nothing newer has been written since.
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace engine
