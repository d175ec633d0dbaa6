#include "lobby/knockout/EightMatchLayer.h"

#include "data/SystemData.h"
#include "desk/online/NetGameDesk.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/UiKit.h"
#include "lobby/knockout/EightBalance.h"
#include "lobby/knockout/EightMatchLoad.h"
#include "lobby/knockout/EightMatchView.h"
#include "lobby/login/JxLoginLayer.h"
#include "net/room/RgsServerManager.h"
#include "net/room/ServerSocket.h"

using namespace engine;

namespace {

constexpr char kNetCheck[] = "net check";
constexpr float kNetCheckSeconds = 10;
constexpr float kBackKeySeconds = 0.25f;
constexpr int kFullBracket = 8;

void SetFace(StatisticsFaceType face) { GameConfig::getInstance()->setlastFaceType(face); }

int SignedUp(const ServerSocket& room) { return room.GetMatchUserCount(GameData().GetCurTableId()); }

}  // namespace

ServerSocket* CurrentRoomSocket() { return Rooms().GetServerWithName(GameData().GetCurRoomName()); }

Ref<Scene> EightMatchLayer::scene(EGameLayerType mode, bool reconnect, bool observer) {
  return EngineExtend::SceneEx::create(Create<EightMatchLayer>(mode, reconnect, observer), kName);
}

Ref<Scene> EightMatchLayer::scene(const GameBalanceInfo& result, EGameLayerType mode) {
  return EngineExtend::SceneEx::create(Create<EightMatchLayer>(result, mode), kName);
}

EightMatchLayer* EightMatchLayer::Running() {
  Scene* scene = RunningScene();
  return scene ? scene->FindChild<EightMatchLayer>(kName) : nullptr;
}

EightMatchLayer::EightMatchLayer(EGameLayerType mode, bool reconnect, bool observer)
    : iLayerType(mode), bObserver(observer), bReconnect(reconnect) {}

EightMatchLayer::EightMatchLayer(const GameBalanceInfo& result, EGameLayerType mode)
    : iLayerType(mode), balanceInfo(result) {}

bool EightMatchLayer::Init() {
  SetName(kName);
  Add<Sprite>({.at = DesignCenter()}, addImgFile("OtherImage.bundle/OtherImg/LoginLayer_Bg.png"));
  pView = AddChild(EightMatchView::create(false), {.z = 1, .visible = false});
  if (iLayerType == EGameLayerType::AfterAGame) AddChild(EightBalance::create(balanceInfo), {.z = 2});
  SetBackKeyHandler([this] { OnBackKey(); });
  for (const char* name : {"Notification_GameStart", "LAYERMSG_MATCH_SINGUPOVER", "GameServerClose"})
    AddObNotification(name);
  return true;
}

void EightMatchLayer::OnEnterFinished() {
  // Each round is played on a table of the room.
  NetGameDesk::PrefetchPictures();
  ServerSocket* room = CurrentRoomSocket();
  if (!room) return;
  room->FlushCacheMessage();
  // What the flush dispatched may have closed the connection.
  room = CurrentRoomSocket();
  if (iLayerType == EGameLayerType::AfterAGame || !room) return;

  if (bReconnect) {
    if (SignedUp(*room) < kFullBracket) return AddSignUp();
    // Told first, so that the first drawing of a bracket already under way draws its lines at once.
    pView->setReConnectFlag();
    ShowBracket();
  } else if (bObserver) {
    pView->SetWatching();
    ShowBracket();
  } else {
    if (SignedUp(*room) < kFullBracket) return AddSignUp();
    ShowBracket();
  }
  SetFace(StatisticsFaceType::KnockoutBracket);
}

void EightMatchLayer::ShowBracket(bool checkSeat) {
  const ServerSocket* room = CurrentRoomSocket();
  if (checkSeat && room && !room->bAlreadyInGame()) pView->setObsolete();
  pView->setTableData();
  pView->SetVisible(true);
  // Also after a result, whose panel hears nothing of a closed room: the bracket must not wait on a dead room.
  StarNetStatuCheck();
}

void EightMatchLayer::AddSignUp() { AddChild(EightMatchLoad::create(), {.z = 3}); }

void EightMatchLayer::ReturnToSignUp() {
  RemoveChildByName(kResultPanelName);
  iLayerType = EGameLayerType::Entering;
  AddSignUp();
}

void EightMatchLayer::OnNotification(const std::string& name, const Value& value) {
  if (name == "Notification_GameStart") return OnGameStart();
  if (name == "LAYERMSG_MATCH_SINGUPOVER") {
    if (!FindChild(kSignUpName)) bSignUpOver = true;
    return;
  }
  // A connection the game let go closes up to a second later, and is never the bracket's own room while that is held.
  if (name == "GameServerClose" && value.AsBool() && CurrentRoomSocket()) return;
  if (name == "GameServerClose" && iLayerType != EGameLayerType::AfterAGame)
    Director::Get().ReplaceScene(JxLoginLayer::createScene(true, AccountType::None), Transition::ZoomFlip());
}

// The view hears of a game start only from here, so that it handles each start once.
void EightMatchLayer::OnGameStart() {
  if (!pView->IsVisible()) {
    pView->setTableData();
    pView->SetVisible(true);
    SetFace(StatisticsFaceType::KnockoutBracket);
    RemoveChildByName(kResultPanelName);
    RemoveChildByName(kSignUpName);
    iLayerType = EGameLayerType::Entering;
  }
  pView->OnGameStart();
}

void EightMatchLayer::OnBackKey() {
  if (std::exchange(bBackPending, true)) return;
  After(kBackKeySeconds, [this] {
    bBackPending = false;
    // A result panel sliding away has handed the scene back to the bracket.
    if (auto* result = FindChild<EightBalance>(kResultPanelName); result && !result->IsHiding())
      return result->BackToLobby();
    if (auto* signUp = FindChild<EightMatchLoad>(kSignUpName)) return signUp->MenuReturn();
    if (pView->IsVisible()) pView->leaveGame();
  });
}

void EightMatchLayer::StarNetStatuCheck() {
  if (pView->IsFinalShown()) return;
  Every(kNetCheck, kNetCheckSeconds, [this] { CheckConnection(); });
}

void EightMatchLayer::EndedNetStatuCheck() { CancelTimer(kNetCheck); }

void EightMatchLayer::CheckConnection() {
  if (const ServerSocket* room = CurrentRoomSocket(); room && room->IsConnected()) return;
  static constexpr char kTag[] = "Modal_Msg_AutoGameFail";
  MsgDlg::ShowMsgDlg(kTag, "KEY_CANCLE_AUTO_FAIL", "KEY_MSGBOX_OK", [] {
    PlayButtonSound();
    GameData().SystemReturnLobby();
  });
}
