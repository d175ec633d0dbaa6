#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "standin/accounts/Account.h"

struct sqlite3;

namespace standin {

struct Catalogue;

// Every account, held in memory and written through to SQLite. References stay valid for good.
class Accounts {
 public:
  // Adds the catalogue's robots that the file lacks. Throws when the file cannot be used.
  Accounts(const std::filesystem::path& file, const Catalogue& catalogue);

  Account* Find(UserId id);
  Account& At(UserId id) { return accounts_.at(id); }
  // Names are UTF-8 and compare without regard to ASCII case.
  Account* FindByName(std::string_view name);
  Account* FindBySocialId(std::string_view socialId);
  // In id order.
  std::vector<Account*> Select(const std::function<bool(const Account&)>& wanted);
  UserId NextId() const;

  // A newcomer. The name must be free.
  Account& Create(std::string name, std::string_view passwordDigest);
  // Also makes a new login key, and saves.
  void SetPassword(Account& account, std::string_view passwordDigest);
  void Save(const Account& account);

 private:
  void Load();
  Account& Add(Account account, UserId id);

  const Account& newcomer_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  std::map<UserId, Account> accounts_;
};

}  // namespace standin
