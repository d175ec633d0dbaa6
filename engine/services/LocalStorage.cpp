#include "engine/services/LocalStorage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/FileIo.h"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The arguments must outlive the statement.
Statement Prepare(sqlite3* database, const char* sql, std::initializer_list<std::string_view> arguments) {
  sqlite3_stmt* statement = nullptr;
  if (database && sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK) {
    int place = 0;
    for (const std::string_view bytes : arguments) {
      sqlite3_bind_blob64(statement, ++place, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
    }
  }
  return Statement(statement, sqlite3_finalize);
}

// SQLite gives its journal the mode of the database, so making the file first keeps both private. One that an older
// version left open to others is closed.
void CreatePrivately(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor >= 0) {
    ::close(descriptor);
    return;
  }
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 077) != 0) {
    ::chmod(path.c_str(), 0600);
  }
}

// SQLite takes an empty file for a new database, but every storage gets its table as it is made, so an empty one was
// cut: the player's data is gone and must be told, not started afresh in silence.
bool IsCut(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0;
}

// Faults of the file itself, as opposed to a full disk or a lock held elsewhere.
bool IsFileFault(int code) {
  switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

}  // namespace

void LocalStorage::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

bool LocalStorage::Open(const std::string& path) {
  Close();
  path_ = path;
  if (IsCut(path_)) return Renew("it is empty");
  if (TryOpen()) return true;
  return Renew(database_ ? sqlite3_errmsg(database_.get()) : "it cannot be opened");
}

bool LocalStorage::TryOpen() {
  Close();
  CreatePrivately(path_);
  sqlite3* database = nullptr;
  const bool opened = sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  database_.reset(database);
  if (!opened || !Execute("CREATE TABLE IF NOT EXISTS data (key BLOB PRIMARY KEY, value BLOB NOT NULL)", {})) {
    return false;
  }
  // A cut or overwritten file may still open; a read of every page finds it out.
  const Statement check = Prepare(database_.get(), "PRAGMA quick_check", {});
  const bool sound = check && sqlite3_step(check.get()) == SQLITE_ROW &&
                     std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) == "ok";
  return sound;
}

bool LocalStorage::Renew(std::string_view why) {
  const std::string reason(why);
  Close();
  const auto aside = SetAside(path_);
  if (!aside) {
    LogError("cannot use the storage {} ({}), nor set it aside", path_, reason);
    return false;
  }
  renewed_ = true;
  LogError("cannot use the storage {} ({}); it is kept as {}, and a new one is started", path_, reason,
           aside->string());
  if (TryOpen()) return true;
  LogError("cannot make a new storage {}: {}", path_, database_ ? sqlite3_errmsg(database_.get()) : "");
  Close();
  return false;
}

std::optional<std::string> LocalStorage::Get(std::string_view key) const {
  const Statement query = Prepare(database_.get(), "SELECT value FROM data WHERE key = ?", {key});
  if (!query || sqlite3_step(query.get()) != SQLITE_ROW) return std::nullopt;
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query.get(), 0));
  return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(query.get(), 0))) : std::string();
}

bool LocalStorage::Set(std::string_view key, std::string_view value) {
  return Change("REPLACE INTO data (key, value) VALUES (?, ?)", {key, value});
}

bool LocalStorage::Remove(std::string_view key) { return Change("DELETE FROM data WHERE key = ?", {key}); }

// A file that fails under a change is replaced, and the change made once more in the new one.
bool LocalStorage::Change(const char* sql, std::initializer_list<std::string_view> arguments) {
  if (!database_) return false;
  if (Execute(sql, arguments)) return true;
  const int code = sqlite3_extended_errcode(database_.get());
  if (!IsFileFault(code)) {
    LogError("cannot change the storage {}: {}", path_, sqlite3_errmsg(database_.get()));
    return false;
  }
  return Renew(sqlite3_errmsg(database_.get())) && Execute(sql, arguments);
}

bool LocalStorage::Execute(const char* sql, std::initializer_list<std::string_view> arguments) {
  const Statement statement = Prepare(database_.get(), sql, arguments);
  return statement && sqlite3_step(statement.get()) == SQLITE_DONE;
}

}  // namespace engine
