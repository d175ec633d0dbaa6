#include "engine/services/LocalStorage.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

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

}  // namespace

void LocalStorage::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

bool LocalStorage::Open(const std::string& path) {
  Close();
  sqlite3* database = nullptr;
  const bool opened = sqlite3_open(path.c_str(), &database) == SQLITE_OK;
  database_.reset(database);
  if (opened && Execute("CREATE TABLE IF NOT EXISTS data (key BLOB PRIMARY KEY, value BLOB NOT NULL)", {})) return true;
  LogError("cannot open the storage {}: {}", path, sqlite3_errmsg(database));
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
  return Execute("REPLACE INTO data (key, value) VALUES (?, ?)", {key, value});
}

bool LocalStorage::Remove(std::string_view key) { return Execute("DELETE FROM data WHERE key = ?", {key}); }

bool LocalStorage::Execute(const char* sql, std::initializer_list<std::string_view> arguments) {
  const Statement statement = Prepare(database_.get(), sql, arguments);
  return statement && sqlite3_step(statement.get()) == SQLITE_DONE;
}

}  // namespace engine
