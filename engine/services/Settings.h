#pragma once

#include <string>
#include <string_view>

#include "engine/services/Value.h"

namespace engine {

// The player's small key-value settings, kept in one property list. Changes reach the disk at Flush, at the latest
// when the store is destroyed. Main thread only.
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
  // Saves atomically when something has changed. False, after a logged line, when the file could not be written.
  bool Flush();
  // Set, then Flush.
  void Save(std::string_view key, Value value);

 private:
  void Open(std::string path);
  Value Read(std::string_view key, const Value& fallback) const;

  std::string path_;
  ValueMap values_;
  bool changed_ = false;
  bool inMemoryOnly_ = false;
};

}  // namespace engine
