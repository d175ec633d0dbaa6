/*
 * Keeps one connection per room name and reaches the table connections through the requests each
 * room holds. Letting one go takes it out of its list, closes it and parks it in a retired list. A
 * repeating timer drops it from there once it is no longer connected, so a handler that lets its
 * own connection go can still finish.
 */
#include "net/room/RgsServerManager.h"

#include "data/SystemData.h"

void RgsServerManager::InitData() {
  timers_.Every("delete", 1, [this] { SystemDelTimer(); });
}

void RgsServerManager::ConnectServerSocket(const std::string& room, ServerSocketType mode, const engine::Value& value) {
  // An open connection just gets one more request. Any other is retired with its tables before a
  // new one takes the name.
  if (ServerSocket* open = GetServerWithName(room); open && open->IsConnected()) return open->StartEnter(mode, value);
  DisConnectServerWithName(room);
  const auto connection = engine::Create<ServerSocket>();
  connection->ConnectServer(room);
  rooms_[room] = connection;
  // This only queues the request, which is worked once the room has accepted the login.
  connection->StartEnter(mode, value);
}

ServerSocket* RgsServerManager::GetServerWithName(const std::string& room) {
  const auto entry = rooms_.find(room);
  return entry == rooms_.end() ? nullptr : entry->second.Get();
}

GameSocket* RgsServerManager::FindGameSocket(const std::string& room, bool loggedInOnly) {
  const ServerSocket* server = GetServerWithName(room);
  if (!server) return nullptr;
  // Searched from the back, so the newest request with a fitting table wins; requests without a
  // table are skipped.
  const auto last = std::find_if(server->requests_.rbegin(), server->requests_.rend(), [&](const auto& request) {
    return request.game && (!loggedInOnly || request.game->IsLoggedIn());
  });
  return last == server->requests_.rend() ? nullptr : last->game.Get();
}

GameSocket* RgsServerManager::GetLastGameSocket(const std::string& room) { return FindGameSocket(room, false); }

GameSocket* RgsServerManager::GetActiveGameSocket(const std::string& room) { return FindGameSocket(room, true); }

bool RgsServerManager::bHaveSocketConnect() { return GetLastGameSocket(GameData().GetCurRoomName()) != nullptr; }

// The login server may have a game's coins in its figures before the table's result is booked: a knockout's room takes
// the seat back as its game ends, while the result still waits in the table's cache.
bool RgsServerManager::bIsLoginInGame() {
  const std::string& room = GameData().GetCurRoomName();
  const GameSocket* table = GetActiveGameSocket(room);
  // The room lookup can't be null here, as the table was found through that same room.
  return table && (GetServerWithName(room)->bAlreadyInGame() || table->OwesResult());
}

void RgsServerManager::DisGameSocket(GameSocket* table) {
  if (!table) return;
  for (const auto& [name, room] : rooms_) {
    const auto request = std::ranges::find(room->requests_, table, [](const auto& held) { return held.game.Get(); });
    if (request == room->requests_.end()) continue;
    // Retired before the erase, which drops the request's own reference.
    Retire(request->game);
    room->requests_.erase(request);
    return;
  }
}

void RgsServerManager::DisAllGameSocket(ServerSocket* room) {
  // The list is emptied first, so a lookup made while the tables close no longer finds them.
  for (const auto& request : std::exchange(room->requests_, {}))
    if (request.game) Retire(request.game);
}

void RgsServerManager::DisConnectServerWithName(std::string room) {
  const auto entry = rooms_.extract(room);
  if (!entry) return;
  DisAllGameSocket(entry.mapped());
  Retire(entry.mapped());
}

void RgsServerManager::DisConnectAllServer() {
  while (!rooms_.empty()) DisConnectServerWithName(rooms_.begin()->first);
}

void RgsServerManager::SystemDelTimer() {
  // Working on a swapped-out list lets connections that are still open be put back, and keeps the
  // loop valid if anything retires more meanwhile.
  for (Retired& retired : std::exchange(retired_, {}))
    if (retired.connection->IsConnected()) retired_.push_back(std::move(retired));
}
