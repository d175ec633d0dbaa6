#include "standin/World.h"

#include <ctime>

#include "standin/ClientSession.h"
#include "standin/room/RoomServer.h"

namespace standin {

World::World(const std::filesystem::path& dataFolder)
    : folder(dataFolder), catalogue(LoadCatalogue()), accounts(dataFolder / "accounts.db", catalogue) {
  for (const RoomConfig& config : catalogue.rooms) rooms.push_back(std::make_unique<RoomServer>(*this, config));
}

World::~World() = default;

std::int64_t World::Now() const { return std::time(nullptr) + controls.timeShift; }

std::vector<Connection*> World::ConnectionsOf(UserId user, std::string_view server) const {
  std::vector<Connection*> connections;
  for (const ClientSession* const session : sessions) {
    if (session->User() == user && (server == "all" || session->Server() == server))
      connections.push_back(&session->Link());
  }
  return connections;
}

void World::Note(std::string line) {
  if (journal) journal->push_back(std::move(line));
}

}  // namespace standin
