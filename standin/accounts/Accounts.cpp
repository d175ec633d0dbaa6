#include "standin/accounts/Accounts.h"

#include <sqlite3.h>
#include <strings.h>

#include <cstdio>

#include "standin/catalogue/Catalogue.h"
#include "standin/core/JsonMembers.h"
#include "standin/core/Secrets.h"

namespace standin {
namespace {

constexpr UserId kFirstId = 100'001;

// The exclusive lock keeps a second server off the same folder.
constexpr const char* kSetUp =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, password_hash TEXT NOT NULL, document TEXT NOT NULL)";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

void Check(sqlite3* database, int result) {
  if (result != SQLITE_OK) throw std::runtime_error(std::string("accounts: ") + sqlite3_errmsg(database));
}

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

std::string ColumnText(const Statement& row, int column) {
  return reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
}

Account* First(const std::vector<Account*>& accounts) { return accounts.empty() ? nullptr : accounts.front(); }

}  // namespace

Accounts::Accounts(const std::filesystem::path& file, const Catalogue& catalogue)
    : newcomer_(catalogue.newcomer), database_(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(file.c_str(), &database);
  database_.reset(database);
  Check(database, opened);
  Check(database, sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr));
  Load();
  for (Account robot : catalogue.robots) {
    robot.robot = true;
    if (!FindByName(robot.name)) Save(Add(robot, NextId()));
  }
}

void Accounts::Load() {
  const Statement row = Prepare(database_.get(), "SELECT id, password_hash, document FROM accounts");
  while (sqlite3_step(row.get()) == SQLITE_ROW) {
    const auto id = static_cast<UserId>(sqlite3_column_int64(row.get(), 0));
    Add(FromJson<Account>(ParseJson(ColumnText(row, 2))), id).passwordHash = ColumnText(row, 1);
  }
}

void Accounts::Save(const Account& account) {
  const Statement row = Prepare(database_.get(), "INSERT OR REPLACE INTO accounts VALUES (?, ?, ?)");
  sqlite3_bind_int64(row.get(), 1, static_cast<sqlite3_int64>(account.id));
  sqlite3_bind_text(row.get(), 2, account.passwordHash.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(row.get(), 3, JsonText(ToJson(account)).c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(row.get()) == SQLITE_DONE) return;
  std::fprintf(stderr, "pelmora-standin: an account was not saved: %s\n", sqlite3_errmsg(database_.get()));
}

Account& Accounts::Add(Account account, UserId id) {
  account.id = id;
  account.loginKey = RandomKey();
  return accounts_[id] = std::move(account);
}

UserId Accounts::NextId() const { return accounts_.empty() ? kFirstId : accounts_.rbegin()->first + 1; }

Account& Accounts::Create(std::string name, std::string_view passwordDigest) {
  Account& account = Add(newcomer_, NextId());
  account.name = std::move(name);
  SetPassword(account, passwordDigest);
  return account;
}

void Accounts::SetPassword(Account& account, std::string_view passwordDigest) {
  account.passwordHash = HashPassword(passwordDigest);
  account.loginKey = RandomKey();
  Save(account);
}

Account* Accounts::Find(UserId id) { return accounts_.contains(id) ? &accounts_.at(id) : nullptr; }

Account* Accounts::FindByName(std::string_view name) {
  const std::string wanted(name);
  return First(Select([&](const Account& account) { return strcasecmp(account.name.c_str(), wanted.c_str()) == 0; }));
}

Account* Accounts::FindBySocialId(std::string_view socialId) {
  return First(Select([&](const Account& account) { return !socialId.empty() && account.socialId == socialId; }));
}

std::vector<Account*> Accounts::Select(const std::function<bool(const Account&)>& wanted) {
  std::vector<Account*> selected;
  for (auto& [id, account] : accounts_) {
    if (wanted(account)) selected.push_back(&account);
  }
  return selected;
}

}  // namespace standin
