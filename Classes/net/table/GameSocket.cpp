/*
 * Runs a table's connection from connecting to loss and sorts what arrives. OnConnect sends the
 * login once the route's greeting allows it, and OnUIF takes the acceptance, sends the follow-up
 * requests and turns on the message cache. HandlePackage notes a message's arrival before the base
 * class handles it, and DisPatchMessage picks the handler by id. Failed attempts and unexpected
 * closes meet in ReportLoss, which passes the running count to the desk.
 */
#include "net/table/GameSocket.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/config/GameConfig.h"

using namespace MPMSG;

namespace {

constexpr float kTakenOverCloseMs = 500;

}  // namespace

GameSocket::~GameSocket() { SetDeskLayer(nullptr); }

void GameSocket::ConnectGame(GameServerInfo request) {
  request_ = std::move(request);
  login_.accepted = false;
  route_.Connect(request_.roomName);
}

void GameSocket::SetDeskLayer(TableDesk* desk) {
  // desk_ changes before the former desk is told. When a desk is being dropped, a call back to
  // SetDeskLayer(nullptr) would find no former desk and end there.
  TableDesk* former = std::exchange(desk_, desk);
  if (former && former != desk) former->ForgetSocket();
}

RoomType GameSocket::GetRoomType() const {
  const ServerInfoEx* room = GameData().GetServerRoomInfo(request_.roomName);
  // A room without a record gets the type that the config gives for kPool.
  return room ? room->type : GameConfig::getInstance()->GetRealRoomType(RoomKind::kPool);
}

void GameSocket::OnConnect() {
  ClientConnection::OnConnect();
  losses_ = 0;
  login_.accepted = login_.keepsMessagesAfterClose = false;
  if (!IsClosingItself() && route_.Greet()) SendUPC();
}

void GameSocket::SendUPC() {
  // The clock starts only when the key went out. OnUIF stops it.
  if (SendLoginKey(*this, IsWatching() ? LoginRole::Watcher : LoginRole::Player)) login_.latency.Start();
}

void GameSocket::OnConnFailEx() {
  ClientConnection::OnConnFailEx();
  // A failed attempt counts as a loss only when the route has no other proxy to try.
  if (!IsClosingItself() && !route_.TryNextProxy()) ReportLoss();
}

void GameSocket::OnClose() {
  ClientConnection::OnClose();
  login_.accepted = false;
  if (!HasConnected()) return;
  GameData().StopCheckRgsSend(this);
  GameData().UpdataUserProp();
  // Dropping the desk first keeps the next line from reporting a close that this side asked for.
  if (IsClosingItself()) SetDeskLayer(nullptr);
  if (desk_ && !desk_->QuitEightMatchObserver()) ReportLoss();
  ClearHasConnected();
}

void GameSocket::ReportLoss() {
  // OnConnect resets the count, so the desk sees losses in a row: 1 for a dropped connection, 2
  // when the next attempt fails too.
  ++losses_;
  if (desk_) desk_->I_SocketClose(losses_);
}

bool GameSocket::HandlePackage(const NCLIB::PackageRef& package) {
  MarkReceived(package->Bytes());
  GameData().StopCheckRgsSend(this);
  NoteArrival(package->Bytes());
  return ClientConnection::HandlePackage(package);
}

// The screens must hear of a start even while it waits in the cache, since that is their cue to open the desk.
void GameSocket::NoteArrival(wire::ByteView message) {
  // Noted on arrival, not in OnGDF, because the result may wait in the cache and OwesResult must
  // count it meanwhile.
  if (IdOf(message) == MsgId::GDF) {
    game_.state = GameState::Over;
    game_.seatsCacheable = true;
    game_.resultWaits = true;
  }
  const auto game = IdOf(message) == MsgId::GAM ? Decode<MsgGAM>(message) : std::nullopt;
  if (!game || !game->StartsGame() || IsClosingItself()) return;
  PushNotification("Notification_GameStart");
  game_.state = GameState::Running;
  // A new game ends the holding of seat changes, even if the result before it has not been
  // handled.
  game_.seatsCacheable = false;
}

bool GameSocket::NeedToCache(MsgId id) {
  return id == MsgId::GAM || id == MsgId::GDF || id == MsgId::SSY || id == MsgId::MCT || id == MsgId::AGG ||
         (id == MsgId::GST && game_.seatsCacheable);
}

bool GameSocket::DisPatchMessage(wire::ByteView message) {
  const auto deliver = [&](auto handler) { return Deliver(message, this, handler); };
  // clang-format off
  switch (IdOf(message)) {
    case MsgId::UIF: return deliver(&GameSocket::OnUIF);
    case MsgId::ERR: return deliver(&GameSocket::OnERR);
    case MsgId::RLA: return deliver(&GameSocket::OnRLA);
    case MsgId::RPA: return deliver(&GameSocket::OnRPA);
    case MsgId::AFF: return deliver(&GameSocket::OnAFF);
    case MsgId::GAM: return deliver(&GameSocket::OnGAM);
    case MsgId::GST: return deliver(&GameSocket::OnGST);
    case MsgId::GDF: return deliver(&GameSocket::OnGDF);
    case MsgId::GAT: return deliver(&GameSocket::OnGAT);
    case MsgId::RUL: return deliver(&GameSocket::OnRUL);
    case MsgId::MIL: return deliver(&GameSocket::OnMIL);
    case MsgId::LGS: return deliver(&GameSocket::OnLGS);
    case MsgId::CHT: return deliver(&GameSocket::OnCHT);
    case MsgId::CHE: return deliver(&GameSocket::OnCHE);
    case MsgId::SSY: return deliver(&GameSocket::OnSSY);
    case MsgId::AGG: return deliver(&GameSocket::OnAGG);
    case MsgId::RER: return deliver(&GameSocket::OnRER);
    case MsgId::MCT: return deliver(&GameSocket::OnMCT);
    case MsgId::MIR: return deliver(&GameSocket::OnMIR);
    case MsgId::TableValue: return Deliver<MsgTableValue>(message, [](const auto&) {});
    default: return true;
  }
  // clang-format on
}

void GameSocket::OnUIF(const MsgUIF& message) {
  GameConfig& config = *GameConfig::getInstance();
  config.setiMaxSocketTime(login_.latency.StopAgainst(config.getiMaxSocketTime()));
  UserDoc().UpUserInfo(message.info);
  login_.user = message.info;
  login_.accepted = true;
  // A seat known from before this login is void, so IsSeated and OwesResult are false until one is
  // set again.
  ownSeat_ = rules::kNoSeat;
  if (IsWatching())
    SendPackMsg(MsgOLG{request_.watchedUser});
  else
    SendPackMsg(MsgGLG{});
  SendQII();
  ExpectReply();
  EnableCacheMessage();
}

void GameSocket::OnERR(const MsgERR& message) {
  if (message.request != MsgId::UIF) return;
  login_.lastError = message.code;
  // A closing table leaves the login standing and makes bDealAfterCloseMsg true even after the
  // connection is gone. Other nonzero codes revoke the login.
  if (message.code == LoginError::kTableClosing)
    login_.keepsMessagesAfterClose = true;
  else if (message.code != 0)
    login_.accepted = false;
  if (message.code != LoginError::kTableTakenOver) return;
  // The desk hears of the takeover while it is still attached. Once it is detached, the close that
  // follows finds no desk to report a loss to.
  if (desk_) desk_->OtherRelogin();
  SetDeskLayer(nullptr);
  CloseSelf(kTakenOverCloseMs);
}

void GameSocket::OnRPA(const MsgRPA& message) { UserDoc().UpUserInfo(message.items); }

// The blanks keep it apart from the next one in the running text.
void GameSocket::OnAFF(const MsgAFF& message) {
  if (message.kind == MsgAFF::kNotice)
    PushNotification("Notification_GameNotice", std::string(message.text.c_str()) + "      ");
}
