#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;

namespace engine {

// Key-value storage in an SQLite file, readable by its owner alone. Keys and values are any bytes, and every change is
// committed at once. While it is closed it holds nothing and every change fails.
//
// A file that cannot be opened, read or written is never deleted: it is set aside under another name
// (engine::SetAside), after a logged line, and a new, empty one takes its place. TakeRenewal tells the caller, who
// should tell the player.
class LocalStorage {
 public:
  // Closes the file in use, then opens or creates this one. False, after a logged line, when not even a new file could
  // be made.
  bool Open(const std::string& path);
  void Close() { database_.reset(); }
  bool IsOpen() const { return database_ != nullptr; }

  std::optional<std::string> Get(std::string_view key) const;
  // False when the change is not on the disk.
  bool Set(std::string_view key, std::string_view value);
  bool Remove(std::string_view key);

  // Whether a file was set aside since the last call.
  bool TakeRenewal() { return std::exchange(renewed_, false); }

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  bool TryOpen();
  bool Renew(std::string_view why);
  bool Change(const char* sql, std::initializer_list<std::string_view> arguments);
  bool Execute(const char* sql, std::initializer_list<std::string_view> arguments);

  std::string path_;
  std::unique_ptr<sqlite3, Closer> database_;
  bool renewed_ = false;
};

}  // namespace engine
