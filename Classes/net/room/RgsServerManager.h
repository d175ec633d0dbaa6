#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scheduler.h"
#include "framework/core/Singleton.h"
#include "net/room/ServerSocket.h"
#include "net/table/GameSocket.h"

// The room connections by room name, and through them the table connections. One that is disconnected sends what it has
// queued, closes, and is deleted by a timer afterwards: so never under a running handler. Main thread only.
class RgsServerManager : public Singleton<RgsServerManager>, public RoomsPort {
 public:
  void InitData() override;

  // Enters the room, on its open connection if it has one. ServerSocket::StartEnter explains the value.
  void ConnectServerSocket(const std::string& room, ServerSocketType mode, const engine::Value& value) override;
  void ObserverUserInfo(MPMSG::UserId user, const std::string& room) {
    ConnectServerSocket(room, ServerSocketType::Watch, user);
  }

  // All three are null when there is none.
  ServerSocket* GetServerWithName(const std::string& room);
  GameSocket* GetLastGameSocket(const std::string& room) override;
  // The last one that is logged in.
  GameSocket* GetActiveGameSocket(const std::string& room);

  // These two are about the current room.
  bool bHaveSocketConnect() override;
  bool bIsLoginInGame() override;

  void DisGameSocket(GameSocket* table);
  void DisAllGameSocket(ServerSocket* room);
  void DisConnectServerWithName(std::string room);
  void DisConnectAllServer() override;

 private:
  friend class ServerSocket;

  static constexpr float kFarewellMs = 1000;

  struct Retired {
    engine::Ref<engine::Object> owner;
    const ClientConnection* connection;
  };

  GameSocket* FindGameSocket(const std::string& room, bool loggedInOnly);
  template <class Connection>
  void Retire(const engine::Ref<Connection>& connection) {
    connection->CloseSelf(kFarewellMs);
    retired_.push_back({connection, connection.Get()});
  }
  void SystemDelTimer();

  std::map<std::string, engine::Ref<ServerSocket>> rooms_;
  std::vector<Retired> retired_;
  engine::Timers timers_;
};

inline RgsServerManager& Rooms() { return *RgsServerManager::getInstance(); }
