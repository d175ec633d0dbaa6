/*
 * Takes a request to enter from login to table. On connecting it greets and logs in; the user info
 * that comes back leads to the room login, or straight to a table when watching. Once the room
 * accepts, the newest request is worked, and the seat it yields opens the table connection. Losing
 * the seat undoes this, and outside a knockout it also drops the room.
 */
#include "net/room/ServerSocket.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/config/GameConfig.h"
#include "framework/core/Json.h"
#include "net/room/RgsServerManager.h"
#include "net/table/GameSocket.h"

using namespace MPMSG;

namespace {

// With fromId 7 and toId 9, player 7 gets 9 as the target, and player 9 gets the desk id. For
// anyone else both fields stay 0, as they do when the members are missing.
void ReadChallenge(const std::string& text, GameServerInfo& request) {
  const Json::Value challenge = json::Parse(text);
  const auto number = [&](const char* name) { return json::IntMember(challenge, name).value_or(0); };
  const UserId player = UserDoc().GetUserId(), target = WidenUserId(number("toId"));
  if (WidenUserId(number("fromId")) == player)
    request.challengeTarget = target;
  else if (target == player)
    request.deskId = number("deskId");
}

bool IsFreeSeating() { return GameConfig::getInstance()->getbFreeSitMode(); }

}  // namespace

ServerSocket::ServerSocket() = default;

// Tables still held are handed to the manager, which keeps them until they have closed.
ServerSocket::~ServerSocket() { Rooms().DisAllGameSocket(this); }

const ServerInfoEx* ServerSocket::Record() const { return GameData().GetServerRoomInfo(roomName_); }

bool ServerSocket::IsMatchRoom() const { return Record() && Record()->type == RoomKind::kKnockout; }

void ServerSocket::ConnectServer(const std::string& room) {
  if (!GameData().GetServerRoomInfo(room)) return;
  entered_ = false;
  roomName_ = room;
  route_.Connect(room);
}

void ServerSocket::OnConnect() {
  ClientConnection::OnConnect();
  entered_ = false;
  if (!IsClosingItself() && route_.Greet()) SendUPC();
}

void ServerSocket::OnConnFailEx() {
  ClientConnection::OnConnFailEx();
  // A connection that is being let go must not start another attempt.
  if (!IsClosingItself()) route_.TryNextProxy();
}

void ServerSocket::OnClose() {
  ClientConnection::OnClose();
  // Cleared again below, so one connection reports its loss once.
  if (!HasConnected()) return;
  GameData().UpdataUserProp();
  PushNotification("GameServerClose", IsClosingItself());
  ClearHasConnected();
}

void ServerSocket::StartEnter(ServerSocketType mode, const engine::Value& value) {
  GameServerInfo request{.roomName = roomName_, .mode = mode};
  if (mode == ServerSocketType::Challenge) ReadChallenge(value.AsString(), request);
  if (mode == ServerSocketType::Watch) request.watchedUser = WidenUserId(value.AsInt());
  if (mode == ServerSocketType::Normal) request.payWithGems = value.AsInt() != 0;
  requests_.push_back({request});
  // Later requests on the same connection leave the first mode as it was.
  if (!firstMode_) firstMode_ = mode;
  StartEnter();
}

void ServerSocket::StartEnter() {
  // Before the room has accepted the login the request just waits; OnRoomAccepted calls this
  // again. Only the last request is worked, so of two queued by then the earlier one is passed
  // over.
  if (!entered_ || requests_.empty() || !Record()) return;
  if (IsEntering(ServerSocketType::Watch)) return CreateGameSocket(requests_.back());
  // Decided before the room kinds below, so a knockout room gets neither SIT nor RLG from here.
  if (IsMatchRoom()) return EnterMatchRoom();
  if (!IsPoolRoom(Record()->type) && !IsSnookerRoom(Record()->type)) return;
  if (IsEntering(ServerSocketType::Reenter))
    SendRLG();
  else
    SendSIT(requests_.back().info.payWithGems);
}

void ServerSocket::CreateGameSocket(Request& request) {
  // A request holds one table at a time; the old one goes on closing in the manager's care.
  if (request.game) Rooms().Retire(request.game);
  request.game = engine::Create<GameSocket>();
  request.game->ConnectGame(request.info);
}

void ServerSocket::SendSTD() { Ask(MsgSTD{}); }

// Desk 0 stands for no particular desk, as when there is no request or it isn't a received
// challenge.
void ServerSocket::SendSTB() { SendPackMsg(MsgSTB::ForDesk(requests_.empty() ? 0 : requests_.back().info.deskId)); }

// Once it is on its way out it must not act in the room's name, which a newer connection may hold by now.
bool ServerSocket::DisPatchMessage(wire::ByteView message) {
  // Noted even while closing, though the message is then not handled.
  MarkReceived(message);
  if (!IsClosingItself()) Handle(message);
  return true;
}

void ServerSocket::Handle(wire::ByteView message) {
  const auto deliver = [&](auto handler) { Deliver(message, this, handler); };
  switch (IdOf(message)) {
    case MsgId::UIF:
      return deliver(&ServerSocket::OnUIF);
    case MsgId::ERR:
    case MsgId::RER:
      return deliver(&ServerSocket::OnRER);
    case MsgId::RoomFlags:
      return deliver(&ServerSocket::OnRoomFlags);
    case MsgId::RoomAccepted:
      return deliver(&ServerSocket::OnRoomAccepted);
    case MsgId::PropsChanged:
      return GameData().UpdataUserProp();
    case MsgId::RoomEntered:
      return deliver(&ServerSocket::OnRoomEntered);
    case MsgId::MatchUserCount:
      return deliver(&ServerSocket::OnMatchUserCount);
    case MsgId::MCE:
      return deliver(&ServerSocket::OnMCE);
    case MsgId::MST:
      return deliver(&ServerSocket::OnMST);
    case MsgId::SeatResult:
      return deliver(&ServerSocket::OnSeatResult);
    default:
      return;
  }
}

void ServerSocket::OnUIF(const MsgUIF& message) {
  UserDoc().UpUserInfo(message.info);
  GameData().SetCurTableId(0);
  // Set before a table can be made, since the manager's questions about the current room go by
  // this name.
  GameData().SetCurRoomName(roomName_);
  if (IsEntering(ServerSocketType::Watch))
    CreateGameSocket(requests_.back());
  else
    SendLGN();
}

void ServerSocket::OnRoomAccepted(const MsgRoomAccepted&) {
  // A repeated acceptance does nothing; otherwise it would ask for a second seat.
  if (!std::exchange(entered_, true)) StartEnter();
}

void ServerSocket::OnRoomEntered(const MsgRoomEntered&) {
  if (!Record()) return;
  if (IsMatchRoom()) {
    SystemData::ChangeUserRoom(true, roomName_);
    match_.ready = true;
    return ShowMatchLayer();
  }
  if ((!requests_.empty() && requests_.back().info.deskId != 0) || flags_.WantsDeskChoice()) SendSTB();
  // With free seating, entry is reported when a seat is taken, in TakeSeat.
  if (!IsFreeSeating()) ReportEntry();
}

// A challenge has its own screens.
void ServerSocket::ReportEntry() const {
  if (firstMode_ != ServerSocketType::Challenge) PushNotification("Notification_RoomEnterResult");
}

void ServerSocket::OnSeatResult(const MsgSeatResult& message) {
  GameData().SetCurTableId(message.table);
  // Only a change of state acts: a second Seated in a row makes no new table.
  const bool hadSeat = seatState_ != RoomSeatState::Standing;
  if (hadSeat && (message.state == RoomSeatState::Standing || message.state == RoomSeatState::Dismissed))
    LoseSeat(message.state);
  else if (!hadSeat && message.state == RoomSeatState::Seated)
    TakeSeat(message.table);
  // Stored last, so bAlreadyInGame still gives the old state while the handlers run. This object
  // is alive even if LoseSeat has disconnected the room, because the manager's retired list holds
  // it.
  seatState_ = message.state;
}

void ServerSocket::TakeSeat(std::uint16_t table) {
  SystemData::ChangeUserRoom(true, roomName_);
  if (!requests_.empty()) {
    // The table number has to be in the request first, since ConnectGame is given that info.
    requests_.back().info.table = table;
    if (Record()) CreateGameSocket(requests_.back());
  }
  if (IsFreeSeating()) ReportEntry();
}

// Whoever is knocked out stays in the room, to watch the rest.
void ServerSocket::LoseSeat(RoomSeatState state) {
  SystemData::ChangeUserRoom(false, roomName_);
  GameData().UpdataUserProp();
  // A knockout room is kept on Standing and dropped on Dismissed; other rooms are dropped on both.
  if (Record() && (state == RoomSeatState::Dismissed || !IsMatchRoom())) Rooms().DisConnectServerWithName(roomName_);
  PushNotification("ServerSocket_LeaveMatch");
}

void ServerSocket::OnRER(const MsgRER& message) {
  // Only the answer to a request to leave matters here; other errors are ignored.
  if (message.request != MsgId::STD) return;
  if (message.code == 0) {
    SystemData::ChangeUserRoom(false, roomName_);
    // Stops any further request from being worked while the connection closes.
    entered_ = false;
    Rooms().DisConnectServerWithName(roomName_);
  }
  // Sent for a refusal too, with its nonzero code; the room and seat are then left as they were.
  PushNotification("LAYERMSG_MATCH_LEAVE", message.code);
}
