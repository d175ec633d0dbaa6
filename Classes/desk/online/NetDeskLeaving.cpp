// Every way off the online desk, and on to the next game.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/menu/DeskMenu.h"
#include "desk/online/NetGameDesk.h"
#include "desk/online/OnlineTags.h"
#include "desk/ports/OnlinePorts.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/UiKit.h"
#include "net/ports/MatchScreens.h"
#include "net/room/RgsServerManager.h"

using namespace engine;
using namespace online_tag;

namespace {

constexpr int kLossesToGiveUp = 4;
constexpr int kDialogDelayTenths = 5;

// Seconds.
constexpr float kSeatLeaveWait = 6;
constexpr float kFarewellWait = 3;
constexpr float kBracketWait = 2;

ModalManager& Windows() { return *ModalManager::getInstance(); }

// The tag names the wait that is running: QuitGame and OnSeatLost look for kLeaving, and
// ReconnectTimeOut removes kReconnecting.
void WaitThen(const char* tag, const char* textKey, float seconds, Callback then) {
  LoadDlg::ShowLoadDlg(tag, textKey, seconds, std::move(then), kDialogDelayTenths);
}

void ObQuitGame() { GameData().SystemReturnLobby(); }

void LeaveToLobby() {
  Rooms().DisConnectAllServer();
  GameData().SystemReturnLobby();
}

// QuitGame passes true, which also deletes the login socket before the rooms are disconnected.
// OnSeatLost passes false, so the login is left alone when the seat was given up in good order.
void ExitTimeout(bool dropLogin) {
  if (dropLogin) GameData().DelActiveLoginSocket();
  LeaveToLobby();
}

// As a time-out it still finds its own dialog: the room has not confirmed the leave.
void QuitGame() {
  // Without the leaving dialog no wait for the room was running, as when the desk has no socket,
  // so there is nothing to report and the lobby follows at once.
  if (!Windows().GetModalLayer(kLeaving)) return LeaveToLobby();
  MsgDlg::ShowMsgDlg(kConnectionLost, "KEY_MSG_LOST_CONNECT", "KEY_MSGBOX_OK", [] { ExitTimeout(true); });
}

void BtFailToLobby() {
  PlayButtonSound();
  QuitGame();
}

void OfferLobby() { MsgDlg::ShowMsgDlg(kConnectionLost, "KEY_MSG_RECONNECT_FAIL", "KEY_MSGBOX_OK", BtFailToLobby); }

void BtPressCancle() {
  PlayButtonSound();
  Windows().RemoveModalLayer(kQuitQuestion);
}

// The login scene finds the unfinished game and leads back to it.
void ReconnectChangeToLogin() { SystemData::ChangeToLoginLayer(); }

// Nothing is offered while some socket is still connected; then just the dialog goes.
void ReconnectTimeOut() {
  Windows().RemoveModalLayer(kReconnecting);
  if (Rooms().bHaveSocketConnect()) return;
  Rooms().DisConnectAllServer();
  OfferLobby();
}

// The bracket goes up only if its port is registered, but the table's socket is dropped in either
// case.
void MatchObserverQuit(GameSocket* table) {
  if (auto* knockout = Port<KnockoutScenePort>::Get())
    Director::Get().ReplaceScene(knockout->scene(false, true), Transition::ZoomFlip());
  Rooms().DisGameSocket(table);
}

// Whether the user watches from within a knockout, as against having come only to watch.
bool ReturnsToBracket(const GameSocket& table) {
  // A room that is not found counts as having come only to watch, which leads to the lobby and not
  // to the bracket.
  const ServerSocket* room = Rooms().GetServerWithName(table.GetRoomName());
  return table.IsKnockout() && room && room->GetFirstEnterMode() != ServerSocketType::Watch;
}

// The callback carries its own reference to the table, because both callers call Unbind on the
// desk straight afterwards.
void WaitThenShowBracket(Weak<GameSocket> table) {
  WaitThen(kLeaving, "KEY_LOAD_EXITING", kBracketWait, [table] { MatchObserverQuit(table); });
}

}  // namespace

// ---- Leaving

void NetGameDesk::ExitGame() {
  // With no game under way there is nothing to forfeit, so the question is skipped and false keeps
  // RunAwayMatch from being sent.
  if (!IsPlaying() || !Rules().IsInGame() || !V_IsVsMode()) return BtQuitBtPressOk(false);
  // Snooker can be quit only on the user's own turn and with the balls at rest; at other times a
  // tip is shown.
  if (IsSnooker() && !(V_IsUserOnStep() && Rules().GetKqGameBase()->IsStopped())) {
    TipDlg::showTipDlg("MODEAL_TAG_TIP_COMMON", "KEY_SNOOKER_NOTQUIT", Tips_Type::Alert);
    return;
  }
  MsgDlg::ShowMsgDlg(kQuitQuestion, "KEY_GAME_QUITING", "KEY_MSG_CONTINUE", BtPressCancle, "KEY_MSG_QUIT",
                     Callback(WhileAlive(this, [this] { BtQuitBtPressOk(true); })));
}

// Leaves a seat in a fixed order: the table, the forfeit if the user confirmed it, then the match.
// The dialog then waits up to six seconds for OnSeatLost; if that does not come, QuitGame runs as
// the time-out.
void NetGameDesk::BtQuitBtPressOk(bool confirmed) {
  if (confirmed) PlayButtonSound();
  Windows().RemoveModalLayer(kQuitQuestion);
  if (!m_pSocket) return QuitGame();
  if (IsWatching()) return StopWatching();
  m_pSocket->LeaveTable();
  if (confirmed) m_pSocket->RunAwayMatch();
  m_pSocket->LeaveMatch();
  m_pSocket->ExpectReply();
  WaitThen(kLeaving, "KEY_LOAD_EXITING", kSeatLeaveWait, QuitGame);
}

// This is the regular end of the wait begun in BtQuitBtPressOk. A seat lost while no leaving
// dialog is open is ignored here.
void NetGameDesk::OnSeatLost() {
  if (!Windows().GetModalLayer(kLeaving)) return;
  Windows().DelModalLayer(kLeaving);
  ExitTimeout(false);
}

// Someone who watches from within a knockout returns to the bracket without LeaveMatch; others
// leave the match and go to the lobby. Unbind comes last, as the lines before it still need
// m_pSocket.
void NetGameDesk::StopWatching() {
  m_pSocket->QuitObServer();
  if (ReturnsToBracket(*m_pSocket)) {
    WaitThenShowBracket(m_pSocket);
  } else {
    m_pSocket->LeaveMatch();
    WaitThen(kLeaving, "KEY_LOAD_EXITING", kFarewellWait, LeaveToLobby);
  }
  Unbind();
}

// True means that the way back to the bracket has been started. After false the caller still has
// to leave, though QuitObServer may have been sent already.
bool NetGameDesk::QuitEightMatchObserver() {
  if (!IsWatching() || !m_pSocket->IsKnockout()) return false;
  m_pSocket->QuitObServer();
  if (!ReturnsToBracket(*m_pSocket)) return false;
  WaitThenShowBracket(m_pSocket);
  Unbind();
  return true;
}

// ---- A lost connection

void NetGameDesk::I_SocketClose(int losses) {
  // Losses 1 to 3 take the branches below. The fourth cuts all connections and goes straight to
  // the time-out's handling, which offers the lobby.
  if (losses >= kLossesToGiveUp) {
    Rooms().DisConnectAllServer();
    ReconnectTimeOut();
  } else if (IsWatching()) {
    // The name is looked up before the disconnect, since it comes by way of the table's socket.
    const std::string watched = UserDoc().GetUserBaseInfo(m_pSocket->GetWatchedUser()).ShownName();
    I_ShowRbRiseTip(false, Loc("KEY_GAME_LOOKON_FAIL", watched), 0);
    Rooms().DisConnectAllServer();
    WaitThen(kLeaving, "KEY_LOAD_EXITING", kFarewellWait, ObQuitGame);
  } else if (IsPlaying()) {
    // Also while practising or waiting for a rival, which would otherwise wait for ever on a dead table.
    ReconnectGameSocket();
  }
}

// The connection is not repaired in place: the desk lets go of the table, cuts everything, and the
// login scene follows after the wait.
void NetGameDesk::ReconnectGameSocket() {
  Unbind();
  Rooms().DisConnectAllServer();
  WaitThen(kReconnecting, "KEY_LOAD_RECONNECTGAME", kFarewellWait, ReconnectChangeToLogin);
}

void NetGameDesk::OtherRelogin() {
  Unbind();
  Rooms().DisConnectAllServer();
  WaitThen(kReconnecting, "KEY_LOGON_PASS_EX", kFarewellWait, SystemData::BtReLogin);
}

// ---- The in-game menu

void NetGameDesk::V_BtBack(Node* sender) {
  DeskLayer::V_BtBack(sender);
  // A watcher, or a desk without a socket, gets a menu without the reconnect button and the cue
  // controls.
  const bool plays = m_pSocket && !IsWatching();
  ShowDeskMenu(*this, {.reconnect = plays, .chat = true, .cueControls = plays},
               [this](Node& row) { BtBackButton(row); });
}

void NetGameDesk::BtBackButton(const Node& row) {
  PlayButtonSound();
  // The name is copied because the row belongs to the menu, which is removed before the later
  // comparisons.
  const std::string name = row.GetName();
  if (name == menu_button::kExit) ExitGame();
  Windows().RemoveModalLayer(kInGameMenuTag);
  if (name == menu_button::kReconnect) ReconnectGameSocket();
  // Resuming also checks the table: without a logged-in socket the user is offered the lobby
  // instead.
  if (name == menu_button::kResume && !(m_pSocket && m_pSocket->IsLoggedIn())) OfferLobby();
}

// ---- The next game

bool NetGameDesk::IsCurrentTable() const {
  return m_pSocket && m_pSocket.Get() == Rooms().GetLastGameSocket(GameData().GetCurRoomName());
}

// In free-sit mode another table is asked for; otherwise the table's value is kept before the
// rematch request. False means that this desk no longer holds the room's latest table, and nothing
// was sent.
bool NetGameDesk::ChangeUserToGame() {
  if (!IsCurrentTable()) return false;
  if (auto* versus = Port<VersusPort>::Get()) Windows().AddModalLayer(versus->create(false));
  if (GameConfig::getInstance()->getbFreeSitMode()) {
    m_pSocket->AskForOtherTable();
  } else {
    m_pSocket->KeepTableValue();
    m_pSocket->AskForRematch();
  }
  return true;
}

// With both seats filled, the same two players go on at this table. Otherwise a new rival has to
// be found through ChangeUserToGame.
bool NetGameDesk::AgainToGame() {
  if (!IsPlaying() || !UserAt(LeftSeat()) || !UserAt(RightSeat())) return ChangeUserToGame();
  if (!IsCurrentTable()) return false;
  m_pSocket->SendAutoReady();
  EnterDeskLayer();
  return true;
}
