#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "net/room/GameServerInfo.h"
#include "net/room/MatchProgress.h"
#include "net/room/RoomRoute.h"

class GameSocket;

// The connection to one room. It works the player's requests to enter, makes the connection to the table that the room
// gives, and follows the knockout. RgsServerManager owns it; keep it by engine::Weak, or look it up again.
//
// It posts "Notification_RoomEnterResult" on entering a one-on-one room, "ServerSocket_LeaveMatch" when the seat is
// lost, "GameServerClose" when it closes (true when the game let it go: a newer connection may hold the rooms by then),
// and the knockout's "LAYERMSG_MATCH..." notifications.
class ServerSocket : public engine::Object, public ClientConnection {
 public:
  ServerSocket();
  ~ServerSocket() override;

  // ---- Entering and leaving (ServerSocket.cpp)

  void ConnectServer(const std::string& room);
  // The value is, by mode: the gem fee or 0; ignored; JSON with "fromId", "toId" and "deskId"; the user to watch.
  void StartEnter(ServerSocketType mode, const engine::Value& value);
  void QuickObserver(MPMSG::UserId user) { StartEnter(ServerSocketType::Watch, user); }
  // "LAYERMSG_MATCH_LEAVE" brings the room's answer, 0 for yes.
  void SendSTD();

  const std::string& GetRoomName() const { return roomName_; }
  // What the connection was opened for.
  std::optional<ServerSocketType> GetFirstEnterMode() const { return firstMode_; }
  bool bAlreadyInGame() const { return seatState_ == MPMSG::RoomSeatState::Seated; }

  // ---- The knockout (ServerSocketMatch.cpp)

  void ShowMatchLayer();
  // Gives the running game up and leaves. False when the player is at no table of that room.
  static bool QuitEightGame(const std::string& room);
  int GetMatchUserCount(std::uint16_t matchId) const;
  // See AllMatchProgress::PlayerOf.
  const MPMSG::MatchProgressElem* GetUserInfoWithLoc(int game, int side, std::uint16_t matchId) const;
  // The player is in a knockout and waits for a game to start.
  bool IsMatchReady() const { return match_.ready; }
  void ClearMatchReady() { match_.ready = false; }

  bool DisPatchMessage(wire::ByteView message) override;
  void OnConnect() override;
  void OnConnFailEx() override;
  void OnClose() override;

 private:
  friend class RgsServerManager;

  struct Request {
    GameServerInfo info;
    engine::Ref<GameSocket> game{};
  };
  struct Knockout {
    bool ready = false;
    std::map<std::uint16_t, AllMatchProgress> progress;
    std::map<std::uint16_t, std::map<MPMSG::UserId, MPMSG::MatchUserStatus>> users;
    std::map<std::uint16_t, std::uint8_t> own;
  };

  const ServerInfoEx* Record() const;
  bool IsMatchRoom() const;
  bool IsEntering(ServerSocketType mode) const { return !requests_.empty() && requests_.back().info.mode == mode; }
  void StartEnter();
  void EnterMatchRoom();
  void CreateGameSocket(Request& request);
  void ReportEntry() const;
  void TakeSeat(std::uint16_t table);
  void LoseSeat(MPMSG::RoomSeatState state);

  void Ask(const auto& message) {
    SendPackMsg(message);
    ExpectReply();
  }
  void SendUPC() { SendLoginKey(*this, MPMSG::LoginRole::Room); }
  void SendLGN() { Ask(MPMSG::MsgLGN{}); }
  void SendSIT(bool payWithGems) { Ask(MPMSG::MsgSIT{.payWithGems = payWithGems}); }
  void SendRLG() { Ask(MPMSG::MsgRLG{}); }
  void SendMCE(bool signUp) { SendPackMsg(MPMSG::MsgMCERequest{.signUp = signUp}); }
  void SendSTB();

  void Handle(wire::ByteView message);
  void OnUIF(const MPMSG::MsgUIF& message);
  void OnRER(const MPMSG::MsgRER& message);
  void OnRoomFlags(const MPMSG::MsgRoomFlags& message) { flags_ = message; }
  void OnRoomAccepted(const MPMSG::MsgRoomAccepted& message);
  void OnRoomEntered(const MPMSG::MsgRoomEntered& message);
  void OnSeatResult(const MPMSG::MsgSeatResult& message);
  void OnMatchUserCount(const MPMSG::MsgMatchUserCount& message);
  void OnMCE(const MPMSG::MsgMCE& message);
  void OnMST(const MPMSG::MsgMST& message);
  void ApplySignUp(const MPMSG::MsgMCE& message);
  void ApplyProgress(const MPMSG::MsgMCE& message);
  void RevDeskInfo(std::uint16_t matchId);

  std::string roomName_;
  RoomRoute route_{*this};
  bool entered_ = false;  // The room has accepted the login.
  MPMSG::MsgRoomFlags flags_;
  MPMSG::RoomSeatState seatState_ = MPMSG::RoomSeatState::Standing;
  std::vector<Request> requests_;  // The last one is being worked.
  std::optional<ServerSocketType> firstMode_;
  Knockout match_;
};
