// Where the login scene leads: to the lobby, or back into a game that is still running.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/ScreenPorts.h"
#include "desk/online/NetGameDesk.h"
#include "engine/scene/Director.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/AwaitPictures.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/login/JxLoginLayer.h"
#include "lobby/login/LoginView.h"
#include "net/room/RgsServerManager.h"

using namespace engine;

namespace {

// Names the one timer that ResumeGame starts and OnGameStart cancels; if it fires, AbandonGame
// runs.
constexpr char kReturnTimer[] = "return";
constexpr float kTableReturnTimeout = 12;  // All in seconds.
constexpr float kKnockoutReturnTimeout = 18;
constexpr float kTableDelay = 0.3f;

}  // namespace

// The destination is chosen one frame later, and detection goes on until then. Of several
// unfinished rooms, the first in the container's order is resumed.
void JxLoginLayer::OnLoggedIn() {
  GameData().LmUpdataAfterLogin();
  After("destination", kFrameSeconds, [this] {
    StopDetection();
    const auto& rooms = UserDoc().GetUnfinishedRooms();
    rooms.empty() ? GoToLobby(true) : ResumeGame(std::string(rooms.begin()->first));
  });
}

// The knockout's room connection opens the match scene by itself.
void JxLoginLayer::ResumeGame(const std::string& room) {
  const ServerInfoEx* info = GameData().GetServerRoomInfo(room);
  if (!info) return GoToLobby(true);
  const bool knockout = info->type == GameConfig::getInstance()->GetRealRoomType(MPMSG::RoomKind::kKnockout);
  UserDoc().setbOnLineStatus(true);
  view_->ShowWaiting("KEY_GAME_CONNTINUE");
  RemoveObNotification("Notification_GetUserMatch");
  if (!knockout) AddObNotification("Notification_GameStart");
  // The timer starts before the connection is asked for, so a silent server can't hold the player
  // here: AbandonGame runs after 12 seconds, or 18 for a knockout.
  After(kReturnTimer, knockout ? kKnockoutReturnTimeout : kTableReturnTimeout, [this] { AbandonGame(); });
  Rooms().ConnectServerSocket(room, ServerSocketType::Reenter, 0);
}

void JxLoginLayer::OnGameStart() {
  CancelTimer(kReturnTimer);
  NetGameDesk::PrefetchPictures();
  After(kTableDelay, [this] { GoToTable(); });
}

void JxLoginLayer::AbandonGame() {
  AddObNotification("Notification_GetUserMatch");
  // There may be no socket yet. If there is one, table and match are left before all connections
  // are closed.
  if (GameSocket* table = Rooms().GetLastGameSocket(GameData().GetCurRoomName())) {
    table->LeaveTable();
    table->LeaveMatch();
  }
  Rooms().DisConnectAllServer();
  GoToLobby(true);
}

void JxLoginLayer::GoToLobby(bool online) {
  auto* lobby = Port<LobbyScenePort>::Get();
  // The port is tested first: without a lobby, m_bChangeScene stays as it was and a scene change
  // remains possible. Once the flag is set, later calls do nothing.
  if (!lobby || std::exchange(m_bChangeScene, true)) return;
  UserDoc().setbOnLineStatus(online);
  LobbyLayer::ResetLastStrip();
  AwaitPictures(*this,
                [lobby, online] { Director::Get().ReplaceScene(lobby->scene(online, false), Transition::ZoomFlip()); });
}

void JxLoginLayer::GoToTable() {
  // Shares m_bChangeScene with GoToLobby, so a table start that comes just after the timeout can't
  // replace the lobby.
  if (!std::exchange(m_bChangeScene, true)) Director::Get().ReplaceScene(NetGameDesk::scene(), Transition::ZoomFlip());
}
