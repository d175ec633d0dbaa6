// The life of the login connection, the watchdogs, and the scenes that follow their end.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/RoomsPort.h"
#include "data/ports/ScreenPorts.h"
#include "data/system/SceneLayer.h"
#include "data/system/WallClock.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/core/AppGlobals.h"
#include "framework/platform/Utility.h"
#include "framework/ui/dialogs/LoadDlg.h"
#include "net/login/LoginSocket.h"

using engine::Director;

namespace {

constexpr char kLoginWatchdog[] = "login watchdog";
constexpr char kTableWatchdog[] = "table watchdog";
constexpr float kLoginReplySeconds = 20;
constexpr float kTableReplySeconds = 12;
constexpr float kReloginSeconds = 16;
constexpr float kCleanUpSeconds = 1;
constexpr float kLogOutSeconds = 2;
// In milliseconds, unlike the constants around it.
constexpr float kFarewellMs = 1000;
constexpr std::int64_t kMostSecondsAway = 180;
constexpr std::int64_t kMostSecondsAwayFromTable = 30;

// A null scene leaves the present one running.
void FlipTo(engine::Ref<engine::Scene> scene) {
  if (scene) Director::Get().ReplaceScene(std::move(scene), engine::Transition::ZoomFlip());
}

void ShowLoginScene(bool automatic) {
  if (auto* login = Port<LoginScenePort>::Get()) FlipTo(login->createScene(automatic, AccountType::None));
}

// Keeps a second failure from starting another login scene while one is shown or a change of scene
// is still under way.
bool CanShowLoginScene() {
  return engine::RunningScene() && !Director::Get().IsChangingScene() && !SystemData::CurSceneIsLoginLayer();
}

// A seat number below 0 means no seat. `ChangeAppStatus` uses the answer to choose the shorter
// limit.
bool IsSeatedOnline() {
  auto* desk = SceneLayer<WatchedDesk>(kOnlineDeskName);
  const TableConnection* table = desk ? desk->GetTableConnection() : nullptr;
  return table && table->IsConnected() && table->GetOwnSeat() >= 0;
}

}  // namespace

void SystemData::InitData() {
  // Gives the first change of app status a time to be measured from.
  statusChangeTime_ = g_WallClock();
  // Prop and cue data are taken from stored messages, where there are any, before a server has
  // been asked.
  if (const auto props = ReadPtiMsg()) AnalyticalPtiMsg(*props);
  if (const auto cues = ReadPciMsg()) AnalyticalPciMsg(*cues);
  timers_.Every("clean-up", kCleanUpSeconds, [this] { SystemDelTimer(); });
  Utility::CheckNetCallBack(CheckNet);
}

void SystemData::CheckNet() { PushNotification("Notification_NetChange", ""); }

// The four ways to log in below all end here. The old connection has to be left first: it says its
// farewell and moves to `leftLogins_`, while assigning over `login_` would skip both.
bool SystemData::LmLogin(const AccountInfo& account) {
  DelActiveLoginSocket();
  login_ = engine::Create<LoginSocket>(account);
  return login_->ConnectSocket();
}

bool SystemData::LmLoginWithAccount(std::string_view name, std::string_view passwordDigest, AccountType type) {
  return LmLogin({.type = type, .name = name, .password = passwordDigest});
}

bool SystemData::LmLoginWithId(UserId user, std::string_view passwordDigest, AccountType type) {
  return LmLogin({.type = type, .userId = user, .password = passwordDigest});
}

bool SystemData::LmLoginWithIdAndTmp(UserId user, std::uint64_t loginKey, AccountType type) {
  return LmLogin({.type = type, .userId = user, .loginKey = loginKey});
}

bool SystemData::LmLoginWithSocial(AccountType type, std::string_view socialId, std::string_view name,
                                   std::string_view passwordDigest) {
  return LmLogin({.type = type, .name = name, .password = passwordDigest, .socialId = socialId});
}

bool SystemData::LmIsConnect() const { return login_ && login_->IsConnected(); }

// A table left on the way to a new login may close only while it is under way, and ask for the player then.
bool SystemData::LmIsLoggedIn() const { return LmIsConnect() && login_->IsLoggedIn(); }

// Tries to carry on with the present connection. If that cannot even start, the login counts as
// failed at once; otherwise the load dialog is given the same failure handler and a limit of 16
// seconds.
void SystemData::LmReGetAllInfo() {
  if (!UserDoc().getbOnLineStatus()) return;
  if (!login_ || !login_->ContinueSocket()) return CheckLmFailed();
  LoadDlg::ShowLoadDlg(
      LoginSocket::kReloginDialog, "KEY_LOGIN_CHECK_LOAD", kReloginSeconds, [this] { CheckLmFailed(); }, 0);
}

void SystemData::DelActiveLoginSocket() {
  // `CleanLmSocket` empties `login_`, so the farewells below need a reference of their own.
  const engine::Ref<LoginSocket> leaving = login_;
  if (!leaving) return;
  // Comes before the farewells, so that the watchdog is off and the closing connection is no
  // longer the current one.
  CleanLmSocket(leaving);
  leaving->SendGFG();
  leaving->SendULF();
  leaving->CloseSelf(kFarewellMs);
}

void SystemData::CleanLmSocket(LoginSocket* connection) {
  // A call for a connection that has already been replaced must not drop the new login.
  if (!connection || connection != login_.Get()) return;
  StopCheckLmSend();
  // The list keeps the connection alive while it closes; `SystemDelTimer` lets it go once it is
  // disconnected.
  leftLogins_.push_back(std::exchange(login_, nullptr));
}

void SystemData::SystemDelTimer() {
  std::erase_if(leftLogins_, [](const auto& connection) { return !connection->IsConnected(); });
}

// The connection is dropped in every case, but the login scene appears only if `CanShowLoginScene`
// agrees.
void SystemData::CheckLmFailed() {
  DelActiveLoginSocket();
  BtReLogin();
}

bool SystemData::CurSceneIsLoginLayer() { return SceneLayer(kLoginLayerName) != nullptr; }

void SystemData::BtReLogin() {
  if (CanShowLoginScene()) ShowLoginScene(false);
}

void SystemData::ChangeToLoginLayer() {
  if (CanShowLoginScene()) ShowLoginScene(true);
}

void SystemData::SystemReturnLobby() {
  // Goes to the login scene directly, without the test that `ChangeToLoginLayer` makes.
  if (!UserDoc().getbOnLineStatus() || !LmIsConnect()) return ShowLoginScene(true);
  if (auto* lobby = Port<LobbyScenePort>::Get()) FlipTo(lobby->scene(true, false));
}

// Each change of status stamps the time, and only a return to the foreground judges the gap. After
// 200 seconds away the player is logged out; exactly 180 is still accepted, but at a seat anything
// over 30 is too long.
void SystemData::ChangeAppStatus(AppStatus status) {
  const bool background = status == AppStatus::Background;
  if (login_) login_->ChangeAppStatus(background);
  const std::int64_t now = g_WallClock();
  // The calendar clock can be set back, so the size of the gap counts and not its sign.
  const std::int64_t away = std::abs(now - std::exchange(statusChangeTime_, now));
  if (background || away <= (IsSeatedOnline() ? kMostSecondsAwayFromTable : kMostSecondsAway)) return;
  if (auto* rooms = Port<RoomsPort>::Get()) rooms->DisConnectAllServer();
  DelActiveLoginSocket();
  // The two seconds outlast the one second that the old connection is given for its farewell.
  timers_.After("log out", kLogOutSeconds, ChangeToLoginLayer);
}

// Call this only right before a send, because success arms the watchdog. Each call first cancels
// the running one, even if it then refuses, so several requests in a row share a single limit
// counted from the last.
bool SystemData::LmIsCanSend() {
  StopCheckLmSend();
  if (!UserDoc().getbOnLineStatus() || !LmIsLoggedIn()) return false;
  login_->ExpectReply();
  timers_.After(kLoginWatchdog, kLoginReplySeconds, [this] { CheckLmReviceMsg(); });
  return true;
}

void SystemData::StopCheckLmSend() { timers_.Cancel(kLoginWatchdog); }

void SystemData::CheckLmReviceMsg() {
  // Silence is treated like a lost connection.
  if (login_ && !login_->HasReceived()) CheckLmFailed();
}

bool SystemData::RgsIsCanSend(TableConnection* table) {
  if (!table) return false;
  table->ExpectReply();
  // Remembers whose reply the watchdog waits for, so that `StopCheckRgsSend` can ignore other
  // tables.
  watchedTable_ = table;
  timers_.After(kTableWatchdog, kTableReplySeconds, [this] { CheckRgsReviceMsg(); });
  return true;
}

void SystemData::StopCheckRgsSend(const TableConnection* table) {
  if (table != watchedTable_) return;
  timers_.Cancel(kTableWatchdog);
  watchedTable_ = nullptr;
}

// Judges the connection the desk holds now, which need not be the watched one. A desk without a
// connection counts as silent and reconnects; without a desk nothing happens.
void SystemData::CheckRgsReviceMsg() {
  auto* desk = SceneLayer<WatchedDesk>(kOnlineDeskName);
  if (!desk) return;
  const TableConnection* table = desk->GetTableConnection();
  if (!table || !table->HasReceived()) desk->ReconnectGameSocket();
}

// Null without a rooms port, so callers have to test it. `ServerBuyProp` takes null to mean that
// the login server gets the order.
TableConnection* SystemData::GetCurTable() const {
  RoomsPort* rooms = Port<RoomsPort>::Get();
  return rooms ? rooms->GetLastGameSocket(room_.name) : nullptr;
}

RoomType SystemData::GetCurRoomType() const {
  const TableConnection* table = GetCurTable();
  return table ? table->GetRoomType() : GameConfig::getInstance()->GetRealRoomType(MPMSG::RoomKind::kPool);
}

bool SystemData::IsLoggedInAtTable() {
  RoomsPort* rooms = Port<RoomsPort>::Get();
  return rooms && rooms->bIsLoginInGame();
}

// Gives 0 away from a table and for an unknown room, and raises a negative minimum to 0.
std::int64_t SystemData::ServerGetMinCoin() const {
  const ServerInfoEx* room = GetCurTable() ? GetServerRoomInfo(room_.name) : nullptr;
  return room ? std::max(room->minCoins, 0) : 0;
}

void SystemData::ChangeUserRoom(bool in, const std::string& room) {
  constexpr std::uint8_t kPlaying = 1;
  UserDocData::UnfinishedRooms& rooms = UserDoc().unfinishedRooms_;
  if (in) {
    // Entering the same room twice leaves one entry, and erasing an absent room does nothing.
    rooms.emplace(room, kPlaying);
  } else {
    rooms.erase(room);
  }
}

bool SystemData::LmIsProxy() const {
  const GameConfig& config = *GameConfig::getInstance();
  // On the test net the answer is always no. Elsewhere either the flag or a language other than
  // simplified Chinese is enough.
  return config.getappNet() != kTestNet && (proxyFlag_ != 0 || config.getappLanguage() != Language::SimplifiedChinese);
}

ServerMap SystemData::GetLmProyServer() const { return login_ ? login_->GetProxies() : ServerMap{}; }
