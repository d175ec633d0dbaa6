// Connecting, the version check, the login and what keeps it alive.
#include "net/login/LoginSocket.h"

#include <fmt/format.h>

#include <cmath>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/ScreenPorts.h"
#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/config/Shortcuts.h"
#include "framework/core/AppGlobals.h"
#include "framework/platform/Utility.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/dialogs/MsgDlg.h"
#include "framework/ui/modal/ModalManager.h"

using namespace MPMSG;

namespace {

// OnTimeout passes the ids to ClientConnection as well, so they must differ from any it handles
// itself.
enum Timer : NCLIB::NcTimerId { kDayTimer = 6001, kKeepAliveTimer = 6002, kProbeTimer = 6003 };
constexpr int kKeepAliveMs = 60000;
constexpr int kProbeMs = 30000;
// The margin keeps the day timer from firing just before the date changes.
constexpr int kSecondsPastMidnight = 10;
constexpr char kVersionDialog[] = "MODEAL_TAG_MSG_VER";

GameConfig& Config() { return *GameConfig::getInstance(); }

bool LobbyShows() {
  LobbyScenePort* lobby = Port<LobbyScenePort>::Get();
  return lobby && lobby->HasLobby();
}

}  // namespace

// The version in hundredths. Rounding matters because 1.15 * 100 can come out just below 115 in
// floating point, and cutting it off would give 114.
AppVersion LoginSocket::AppVersion() { return std::lround(Utility::getServerVersion() * 100); }

SocialUserInfo LoginSocket::SocialRecordOf(const std::string& socialId, UserId user, const std::string& name) {
  SocialUserInfo social = Utility::GetCurSocialLoginInfo(SocialType::Facebook, socialId);
  social.gameUserId = user;
  social.gameName = name;
  return social;
}

LoginSocket::LoginSocket(const AccountInfo& account) : account_(account) { servers_.ReadServerListFromLoc(); }

// A server that is already set is kept, which is how OnConnFailEx passes on its next choice. The
// watch restarts with each attempt, so the login time covers only the latest one.
bool LoginSocket::ConnectSocket() {
  loginWatch_.Start();
  if (!server_.IsSet())
    server_ = Config().getappNet() == kTestNet ? TestLoginServer() : servers_.GetItemFromServerList();
  if (server_.IsSet()) CustomCreate(server_.host.Str(), server_.port);
  return server_.IsSet();
}

void LoginSocket::OnConnFailEx() {
  ClientConnection::OnConnFailEx();
  // A test account must not be tried on the main network's servers.
  if (IsClosingItself() || Config().getappNet() == kTestNet) return;
  // Tries one server after another: each failure picks again and reconnects, until the list gives
  // an unset item.
  server_ = servers_.GetItemFromServerList();
  if (server_.IsSet()) ConnectSocket();
}

// Only the client's description is sent here. The login waits for MGI, because the version has to
// be checked first.
void LoginSocket::OnConnect() {
  ClientConnection::OnConnect();
  SendMBI();
  ExpectReply();
}

void LoginSocket::OnClose() {
  ClientConnection::OnClose();
  loggedIn_ = false;
  // Without an established connection there is nothing to clean up here. The mark is cleared
  // below, so a second close does nothing more.
  if (!HasConnected()) return;
  ClearHasConnected();
  // A connection lost while the lobby shows is reported as a failure; one that closes itself, or
  // is lost elsewhere, is just cleaned up.
  !IsClosingItself() && LobbyShows() ? GameData().CheckLmFailed() : GameData().CleanLmSocket(this);
}

// Returning with an offer holds the login back: only BtNoUpdate continues it. Without update
// information for the language, the login goes on at once.
void LoginSocket::OnMGI(const MsgMGI& message) {
  GameData().SetVersions(message.records);
  const MobileGameInfo* update = GameData().GetLoclanguageUpInfo();
  if (update && AppVersion() < update->latestVersion) return OfferUpdate(*update);
  ContinueSocket();
}

// Versions are in hundredths. With a minimum of 115 and a latest of 130, version 120 may decline
// and version 110 may not; the text shows 1.3.
void LoginSocket::OfferUpdate(const MobileGameInfo& update) {
  updateAddress_ = update.downloadAddress.Str();
  const bool forced = AppVersion() < update.minimumVersion;
  const std::string text = Loc(forced ? "KEY_MSG_APPVER_TOOLOW" : "KEY_MSG_APPVER_LOW", update.latestVersion / 100.0,
                               JxTool::GBKTOUTF8(update.notice.View()));
  // The dialog may outlive this connection.
  const engine::Weak<LoginSocket> connection(this);
  const auto download = [connection] {
    if (connection) connection->BtUpdate();
  };
  MsgDlg* dialog = MsgDlg::ShowMsgDlg(kVersionDialog, text, "KEY_MSGBOX_UPDATE", download, true);
  // A forced update gets no second button, so the login can't be continued from this dialog.
  if (!dialog || forced) return;
  dialog->SetOtherBt("KEY_MSGBOX_CANCLE", [connection] {
    // With the connection gone there is no login to continue, so the dialog is only removed.
    connection ? connection->BtNoUpdate() : ModalManager::getInstance()->RemoveModalLayer(kVersionDialog);
  });
}

void LoginSocket::BtUpdate() {
  // Addresses that don't begin with https are ignored. The lower case serves the comparison only;
  // the address is passed on as received, since paths can depend on case.
  if (JxTool::ToLower(updateAddress_).starts_with("https://")) Utility::retrieveNewApk(updateAddress_);
}

void LoginSocket::BtNoUpdate() {
  ContinueSocket();
  ModalManager::getInstance()->RemoveModalLayer(kVersionDialog);
}

void LoginSocket::BtRelogin() { SystemData::BtReLogin(); }

// Prefers the login key and falls back on the password. An account with a name and password but no
// user id goes by ULG. False comes back only when neither way is possible, and the two requests
// above it have been sent by then.
bool LoginSocket::ContinueSocket() {
  SendPackMsg(MsgLLS{});
  SendPackMsg(MsgGSV{});
  if (!UpCheck(true)) {
    if ((account_.name.Empty() && account_.userId == 0) || account_.password.Empty()) return false;
    loginSent_ = true;
    SendULG();
  }
  ExpectReply();
  return true;
}

bool LoginSocket::UpCheck(bool asLogin) {
  if (account_.userId == 0 || account_.loginKey == 0) return false;
  // The flag is only ever raised here. A keep-alive with false must not cancel a login still
  // waiting for its answer.
  loginSent_ |= asLogin;
  SendPackMsg(MsgUPC{.userId = account_.userId, .loginKey = account_.loginKey});
  return true;
}

// The login screen shows the text itself; anywhere else a dialog leads back to the login.
void LoginSocket::ReportLoginRefusal(const char* textKey) {
  ModalManager::getInstance()->RemoveModalLayer(kReloginDialog);
  if (SystemData::CurSceneIsLoginLayer()) return PushNotification("Notification_LoginFail", textKey);
  MsgDlg::ShowMsgDlg("MODEAL_TAG_LOGINVALID", textKey, "KEY_MSG_RE_LOGIN", [] { BtRelogin(); });
}

// Answers both the login and the later keep-alive checks. The new login key is stored each time,
// because the next UpCheck sends it.
void LoginSocket::OnUIF(const MsgUIF& message) {
  ModalManager::getInstance()->RemoveModalLayer(kReloginDialog);
  account_.userId = message.info.userId;
  account_.name = message.info.name.View();
  account_.loginKey = message.info.loginKey;
  loggedIn_ = true;
  UserDoc().UpUserInfo(message.info);
  // UserDoc must hold the player by now, since the first requests read it. Clearing the flag means
  // that keep-alive answers don't start the session again.
  if (std::exchange(loginSent_, false)) StartSession();
  SetTimer(kKeepAliveTimer, kKeepAliveMs);
  SetTimer(kProbeTimer, kProbeMs);
}

void LoginSocket::StartSession() {
  Utility::UAD_loginUser(account_.userId);
  UserDoc().SaveLastAccount(account_);
  UserDoc().UpdataCpDoc(account_.userId);
  SendFirstRequests();
  ExpectReply();
  GameData().UpUserCountryCode();
  if (account_.IsSocial()) StartSocialSession();
}

void LoginSocket::StartSocialSession() {
  const SocialUserInfo social = SocialRecordOf(account_.socialId.Str(), account_.userId, account_.name.Str());
  if (!social.userId.empty()) UserDoc().AddSocialInfo(social);
  GameData().GetUserSocialFriends(SocialType::Facebook, account_.socialId.Str());
  // The setting is kept per account, so the social picture is taken over at most once for each. It
  // is also set when the picture is only a silhouette, which is not used.
  const std::string offeredKey = fmt::format("SocialHead_{}", account_.userId);
  if (!engine::Settings::Get().GetBool(offeredKey)) {
    if (!social.isLilhouette) GameData().WebChangeUserHead(kSocialHead, 0);
    engine::Settings::Get().Save(offeredKey, true);
  }
  if (social.userEmail.empty()) return;
  Config().StatisticsEvents_Custom("BindUserEmail",
                                   fmt::format("{},{},{}", account_.userId, social.userEmail, social.userName));
}

// The stored rooms are replaced as a whole, leaving out those the client doesn't know. This
// message also ends the login time begun in ConnectSocket.
void LoginSocket::OnRMG(const MsgRMG& message) {
  UserDocData::UnfinishedRooms& rooms = UserDoc().unfinishedRooms_;
  rooms.clear();
  for (const UnfinishedGame& game : message.games) {
    if (GameData().GetServerRoomInfo(game.room.View())) rooms.emplace(game.room.View(), game.state);
  }
  Config().setiMaxLoginTime(loginWatch_.StopAgainst(Config().getiMaxLoginTime()));
  PushNotification("Notification_GetUserMatch", "");
}

// An empty list means no news: the servers or rooms already held stay in use.
void LoginSocket::OnTYP(const MsgTYP& message) {
  if (!message.addresses.empty()) servers_.ReplaceServers(message.ClonePhyServerInfo());
  if (!message.rooms.empty()) GameData().SetServerRooms(message.rooms);
}

void LoginSocket::OnLTM(const MsgLTM& message) {
  // The time passed since sysTime is taken off, so that GetServerTime gives the server's value.
  // With sysTime 1000 and GetServerTime 1060, a message of 5000 sets sysTime to 4940, and 4940 +
  // 60 is 5000.
  Config().setsysTime(std::int64_t{message.serverSeconds} - (Config().GetServerTime() - Config().getsysTime()));
  // The day timer was computed from the old clock and has to be set again.
  AwaitMidnight();
}

// With 10 seconds left in the day, the timer runs for 20 seconds, or 20000 ms.
void LoginSocket::AwaitMidnight() {
  const std::int64_t secondsLeft = prop::kSecondsPerDay - Config().GetServerTime() % prop::kSecondsPerDay;
  SetTimer(kDayTimer, static_cast<std::int32_t>(secondsLeft + kSecondsPastMidnight) * 1000);
}

void LoginSocket::OnTimeout(NCLIB::NcTimerId id) {
  ClientConnection::OnTimeout(id);
  if (id == kKeepAliveTimer) UpCheck(false);
  if (id == kProbeTimer && active_) SendLDC();
  if (id == kDayTimer) {
    SendQDC();
    // The time left is computed afresh each day, so delays don't add up.
    AwaitMidnight();
  }
}

// Stopping the watch discards a probe under way; otherwise time spent in the background would
// count as latency.
void LoginSocket::ChangeAppStatus(bool background) {
  active_ = !background;
  probe_.sequence = 0;
  probe_.watch.Stop();
}

void LoginSocket::SendLDC() {
  SendPackMsg(MsgLDC{++probe_.sequence});
  probe_.watch.Start();
}

void LoginSocket::OnLDC(const MsgLDC& message) {
  const std::optional<int> elapsed = probe_.watch.Stop();
  // A reply counts only while a probe is running and only if it carries the latest number: a reply
  // to 4 is ignored once 5 has been sent.
  if (!elapsed || message.sequence != probe_.sequence) return;
  probe_.lastReturnMs = *elapsed;
  SendPackMsg(MsgLPI{UserDoc().GetUserId(), static_cast<std::uint32_t>(*elapsed)});
}
