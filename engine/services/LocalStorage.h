#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

// Key-value storage in an SQLite file. Keys and values are any bytes, and every change is committed at once.
// While it is closed it holds nothing and every change fails.
class LocalStorage {
 public:
  // Closes the file in use, then opens or creates this one. False, after a logged line, for a file that cannot be used.
  bool Open(const std::string& path);
  void Close() { database_.reset(); }
  bool IsOpen() const { return database_ != nullptr; }

  std::optional<std::string> Get(std::string_view key) const;
  bool Set(std::string_view key, std::string_view value);
  bool Remove(std::string_view key);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  bool Execute(const char* sql, std::initializer_list<std::string_view> arguments);

  std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace engine
