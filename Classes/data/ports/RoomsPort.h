#pragma once

#include <cstdint>
#include <string>

#include "data/catalogue/RoomDirectory.h"
#include "engine/services/Value.h"
#include "net/ClientConnection.h"

// Why a room is entered.
enum class ServerSocketType : std::uint8_t { Normal = 0, Reenter = 1, Challenge = 2, Watch = 3 };

// What the game data needs of the connection to a table.
class TableConnection : public ClientConnection {
 public:
  virtual RoomType GetRoomType() const = 0;
  // Negative when the player is not seated.
  virtual int GetOwnSeat() const = 0;
  // Reports the equipped cue and its skin.
  virtual void UserUseCue() = 0;
  // With coins, and with gems.
  virtual void SendBUY(std::uint16_t propId, std::int32_t count) = 0;
  virtual void SendBPD(std::uint16_t propId, std::int32_t count) = 0;
};

// What it needs of the registry of room connections.
class RoomsPort {
 public:
  virtual void ConnectServerSocket(const std::string& room, ServerSocketType mode, const engine::Value& value) = 0;
  virtual void DisConnectAllServer() = 0;
  // Null when there is none.
  virtual TableConnection* GetLastGameSocket(const std::string& room) = 0;
  virtual bool bHaveSocketConnect() = 0;
  virtual bool bIsLoginInGame() = 0;

 protected:
  ~RoomsPort() = default;
};
