#pragma once

#include <filesystem>
#include <random>

#include "standin/accounts/Accounts.h"
#include "standin/accounts/Books.h"
#include "standin/catalogue/Catalogue.h"
#include "standin/core/Controls.h"
#include "standin/core/Loop.h"
#include "standin/room/TableAccounts.h"
#include "standin/table/TableService.h"

namespace standin {

class ClientSession;
class LoginSession;
class RoomServer;

// Everything that the login, room, table and web servers share. It is touched only on the loop's thread.
struct World {
  explicit World(const std::filesystem::path& dataFolder);
  ~World();

  // The server's date, in seconds.
  std::int64_t Now() const;
  Books BooksOf(Account& account) { return Books(account, catalogue, Now()); }
  // `server` is "login", "room", "table" or "all".
  std::vector<Connection*> ConnectionsOf(UserId user, std::string_view server) const;
  // Adds a line to the journal, when one is kept.
  void Note(std::string line);

  Loop loop;
  const std::filesystem::path folder;
  const Catalogue catalogue;
  Controls controls;
  Accounts accounts;
  std::mt19937 random{std::random_device{}()};  // For every draw that a test may want to repeat.

  TableAccounts tableAccounts{*this};
  const std::unique_ptr<Scheduler> scheduler = MakeLoopScheduler(loop.Context());
  TableService tables{tableAccounts, *scheduler};

  std::set<ClientSession*> sessions;
  std::map<UserId, LoginSession*> online;
  std::vector<std::unique_ptr<RoomServer>> rooms;
  std::optional<std::vector<std::string>> journal;  // What clients have asked for. Kept for tests only.
};

}  // namespace standin
