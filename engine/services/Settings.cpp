/*
 * The values live in memory on the main thread, and formatted copies go to one writing thread
 * through the single slot next_. Set and Remove only mark a change; HandOver fills the slot,
 * ThreadWrite empties it, and Flush waits until the slot is empty and no write is running. mutex_
 * guards next_, writing_, failed_ and ending_; the path, the values and changed_ stay with the
 * main thread and need no lock.
 */
#include "engine/services/Settings.h"

#include "engine/core/Log.h"
#include "engine/io/FileIo.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kFileName[] = "Settings.plist";

std::optional<ValueMap> Parse(const std::string& path) {
  const std::optional<std::string> xml = ReadWholeFile(path);
  const std::optional<Value> root = xml ? ParsePlist(*xml) : std::nullopt;
  // A well-formed list whose root is not a map counts as unreadable too.
  if (!root || root->GetType() != Value::Type::Map) return std::nullopt;
  return root->AsMap();
}

}  // namespace

Settings& Settings::Get() {
  static Settings settings("");
  const std::string folder = Files::Get().WritablePath();
  // The name is appended without a separator, so the folder has to end in one.
  if (!folder.empty() && settings.path_ != folder + kFileName) settings.Open(folder + kFileName);
  return settings;
}

Settings::Settings(std::string path) { Open(std::move(path)); }

Settings::~Settings() {
  // This must come before ending_ is set and while the thread still runs; it leaves the slot
  // empty, so the thread returns at its next wake.
  Flush();
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Settings::Open(std::string path) {
  // Comes first, while path_ and values_ still belong together, so that pending changes go to the
  // old file.
  Flush();
  path_ = std::move(path);
  values_ = {};
  changed_ = false;
  inMemoryOnly_ = false;
  {
    // The writing thread is idle since the flush; a file that the old folder refused is not tried in the new one.
    const std::lock_guard lock(mutex_);
    failed_ = false;
  }
  std::error_code error;
  // symlink_status does not follow links, so a dangling link counts as present and is not taken
  // for a fresh start.
  if (path_.empty() || fs::symlink_status(path_, error).type() == fs::file_type::not_found) return;
  if (auto stored = Parse(path_)) {
    values_ = std::move(*stored);
    return;
  }
  // The player's choices are not replaced by defaults: the file is kept under another name, or not written at all.
  if (const auto aside = SetAside(path_)) {
    LogError("the settings file {} cannot be read; it is kept as {}, and the settings start afresh", path_,
             aside->string());
  } else {
    LogError("the settings file {} cannot be read or set aside; changes are kept until the game ends", path_);
    inMemoryOnly_ = true;
  }
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  return Read(key, fallback).AsString();
}

Value Settings::Read(std::string_view key, const Value& fallback) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? fallback : entry->second;
}

void Settings::Set(std::string_view key, Value value) {
  // Has is needed because Read gives an empty value for an unknown key, and storing an empty value
  // there would look like no change.
  if (Has(key) && Read(key, {}) == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void Settings::Remove(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

bool Settings::HandOver() {
  if (path_.empty() || inMemoryOnly_) return false;
  std::unique_lock lock(mutex_);
  if (!changed_ && !failed_) return true;
  // Formatting runs without the lock, so the writing thread can finish its work meanwhile.
  lock.unlock();
  Snapshot snapshot{path_, FormatPlist(values_)};
  changed_ = false;
  lock.lock();
  if (!thread_.joinable()) thread_ = std::thread(&Settings::ThreadWrite, this);
  // Replaces a snapshot that was not yet taken. If B and then C are saved while A is being
  // written, B is dropped and C is written next.
  next_ = std::move(snapshot);
  failed_ = false;  // Until the writing thread has tried this one.
  wake_.notify_all();
  return true;
}

bool Settings::Flush() {
  const bool kept = HandOver();
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return !next_ && !writing_; });
  return !kept || !failed_;
}

void Settings::Save(std::string_view key, Value value) {
  Set(key, std::move(value));
  HandOver();
}

bool Settings::SaveNow(std::string_view key, Value value) {
  Set(key, std::move(value));
  return Flush();
}

void Settings::ThreadWrite() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return ending_ || next_; });
    // Reached with an empty slot only when ending_ is set; a snapshot still waiting is written
    // first.
    if (!next_) return;
    const Snapshot snapshot = std::move(*next_);
    next_.reset();
    // Set under the same lock that empties the slot, so Flush cannot see both clear while a write
    // is still due.
    writing_ = true;
    // A slow disk must not hold up a frame that saves again.
    lock.unlock();
    const bool written = WriteFileAtomically(snapshot.path, snapshot.bytes, FileAccess::OwnerOnly);
    if (!written) LogError("cannot save the settings: {}", snapshot.path);
    lock.lock();
    writing_ = false;
    failed_ = !written;
    wake_.notify_all();
  }
}

}  // namespace engine
