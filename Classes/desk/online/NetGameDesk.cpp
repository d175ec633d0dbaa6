// The online desk's life: its connection, the practice rack, and the start and end of a game.
#include "desk/online/NetGameDesk.h"

#include "data/SystemData.h"
#include "desk/online/OnlineTags.h"
#include "desk/ports/OnlinePorts.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/UiKit.h"
#include "net/room/RgsServerManager.h"

using namespace engine;

namespace {

constexpr char kSeatsChanged[] = "Notification_DeskUserInfoUp";
constexpr char kHeadArrived[] = "Notification_HeadDownFinish";
constexpr char kScoreChanged[] = "Notification_DeskScoreUpdata";
constexpr char kRulesGameEnd[] = "Notification_LogicGameEnd";
constexpr char kCueEquipped[] = "Notification_EquipCue";
constexpr char kSeatLost[] = "ServerSocket_LeaveMatch";
constexpr char kGameStart[] = "Notification_GameStart";

constexpr char kPracticeTimer[] = "TimeToExc";
constexpr char kGameEndTimer[] = "EndGameToRgs";

// Seconds.
constexpr float kEntryDelay = 0.3F;
constexpr float kPracticeDelay = 4;
constexpr float kStartTip = 2;
constexpr float kResultDelay = 3;
// Used in place of kResultDelay when the rules report a perfect 147.
constexpr float kMaximumBreakDelay = 13;

GameConfig& Config() { return *GameConfig::getInstance(); }

bool OffersPractice(RoomType type) {
  return type == Config().GetRealRoomType(MPMSG::RoomKind::kPool) ||
         type == Config().GetRealRoomType(MPMSG::RoomKind::kSnooker);
}

}  // namespace

Ref<Scene> NetGameDesk::scene() { return EngineExtend::SceneEx::create(Create<NetGameDesk>(), kOnlineDeskName); }

// Finds the desk by the name that scene() gave it, so the two must use the same one.
NetGameDesk* NetGameDesk::Running() {
  return RunningScene() ? RunningScene()->FindChild<NetGameDesk>(kOnlineDeskName) : nullptr;
}

void NetGameDesk::PrefetchPictures() {
  const GameSocket* socket = Rooms().GetActiveGameSocket(GameData().GetCurRoomName());
  DeskLayer::PrefetchPictures(socket && socket->IsSnooker() ? kSnookerTable : kPoolTable);
}

NetGameDesk::NetGameDesk() { Config().setbLastAutoGame(false); }

NetGameDesk::~NetGameDesk() {
  Unbind();
  Config().setbLastAutoGame(false);
}

bool NetGameDesk::Init() {
  // Looked up before the base class starts, because the connection decides which table is loaded.
  m_pSocket = Rooms().GetActiveGameSocket(GameData().GetCurRoomName());
  if (!DeskLayer::Init(m_pSocket && m_pSocket->IsSnooker() ? kSnookerTable : kPoolTable)) return false;
  // Leaving is possible only once EnterDeskLayer has run.
  Screen().buttons.back->SetEnabled(false);
  m_LeftPanel.Build(*this, true, IsSnooker(), [this] { BtLeftHead(); });
  m_RightPanel.Build(*this, false, IsSnooker(), [this] { BtRightHead(); });
  score_.Build(*this, IsSnooker());
  // Needs both panels built, as it takes its places from the right one.
  AddWaitingBlock();
  V_CleanGameScene();
  UpdataUserInfo();
  return true;
}

void NetGameDesk::V_InitKqLogic() { IsSnooker() ? Rules().InitSkqLogic() : Rules().InitKqLogic(); }

void NetGameDesk::OnEnterFinished() {
  DeskLayer::OnEnterFinished();
  After(kEntryDelay, [this] { EnterDeskLayer(); });
}

void NetGameDesk::OnExitStarted() {
  // Has to come before Unbind, which drops the pointer this call goes through. What arrives
  // afterwards is cached.
  HoldMessages();
  Unbind();
}

void NetGameDesk::EnterDeskLayer() {
  // A separate pointer, because Bind empties m_pSocket through Unbind before setting it again.
  if (GameSocket* socket = m_pSocket) {
    if (OffersPractice(socket->GetRoomType()) && !IsWatching() && !V_IsVsMode())
      After(kPracticeTimer, kPracticeDelay, [this] { StartExcGame(); });
    recoverPlayerInfo();
    // The desk must be bound before the release, or the held messages would find no desk to act
    // on.
    Bind(socket);
    ReleaseMessages();
    if (socket->IsKnockout()) Config().setlastFaceType(StatisticsFaceType::KnockoutTable);
  }
  UpdataUserInfo();
  Screen().buttons.back->SetEnabled(true);
  // Changes made before this point are not notified here; the UpdataUserInfo above has already
  // picked them up.
  for (const char* name :
       {kSeatsChanged, kHeadArrived, kScoreChanged, kRulesGameEnd, kCueEquipped, kSeatLost, kGameStart})
    AddObNotification(name);
}

// ---- The connection

TableConnection* NetGameDesk::GetTableConnection() { return m_pSocket.Get(); }

bool NetGameDesk::IsWatching() const { return m_pSocket && m_pSocket->IsWatching(); }

bool NetGameDesk::IsPlaying() const { return m_pSocket && m_pSocket->IsSeated() && !IsWatching(); }

// The connection's value may be no seat at all, so callers get either a real seat or
// rules::kNoSeat.
int NetGameDesk::LeftSeat() const {
  return m_pSocket && rules::IsSeat(m_pSocket->GetLeftSeat()) ? m_pSocket->GetLeftSeat() : rules::kNoSeat;
}

int NetGameDesk::RightSeat() const {
  return LeftSeat() == rules::kNoSeat ? rules::kNoSeat : rules::OtherSeat(LeftSeat());
}

const MPMSG::GameUserInfoEx* NetGameDesk::UserAt(int seat) const {
  return m_pSocket ? m_pSocket->GetUserInfoWithSeat(seat) : nullptr;
}

void NetGameDesk::Bind(GameSocket* socket) {
  // The former connection lets go of this desk first, so two of them never feed it at once.
  Unbind();
  m_pSocket = socket;
  socket->SetDeskLayer(this);
}

void NetGameDesk::Unbind() {
  // Another desk may have taken the connection over in the meantime, and its binding must survive.
  if (m_pSocket && m_pSocket->IsDesk(this)) m_pSocket->SetDeskLayer(nullptr);
  ForgetSocket();
}

void NetGameDesk::HoldMessages() {
  if (m_pSocket) m_pSocket->EnableCacheMessage();
}

// Whatever was held happens within this call, so it comes last in an operation.
void NetGameDesk::ReleaseMessages() {
  if (m_pSocket) m_pSocket->FlushCacheMessage();
}

void NetGameDesk::OnNotification(const std::string& name, const Value& value) {
  DeskLayer::OnNotification(name, value);
  if (name == kSeatLost) OnSeatLost();
  if (name == kCueEquipped) OnCueEquipped();
  if (name == kSeatsChanged || name == kHeadArrived) UpdataUserInfo();
  if (name == kScoreChanged) UpdataDeskScore();
  // A finished practice rack is followed by the next one. The end of an online game goes through
  // V_StopStepLogic instead.
  if (name == kRulesGameEnd && IsPractice()) StartExcGame();
  if (name == kGameStart) OnGameStart();
}

// The start itself comes after this, and waits while the versus intro shows the opponent.
void NetGameDesk::OnGameStart() {
  if (GameSocket* socket = Rooms().GetLastGameSocket(GameData().GetCurRoomName())) {
    Bind(socket);
    GetParent()->FindChild(VersusPort::kTag) ? HoldMessages() : ReleaseMessages();
    if (ModalManager::getInstance()->GetModalLayer(online_tag::kReconnecting)) {
      ModalManager::getInstance()->RemoveModalLayer(online_tag::kReconnecting);
      ShowBriefTip("KEY_GAME_TIP_RESTART");
    }
  }
  UpdataUserInfo();
  // Takes the old value and then marks the opponent present. After a roll began the old value is
  // false, so the roll goes on and now finds its head; otherwise it is true and ShowRematchLayer
  // skips the roll.
  m_bRematchShown = std::exchange(m_bOpponentPresent, true);
  ShowRematchButton(false);
}

// ---- Games

void NetGameDesk::ClearForNewGame(GameRealMode mode) {
  // Either timer would hit the new game if left running: one would put a practice rack in its
  // place, the other would clear its table.
  CancelTimer(kPracticeTimer);
  CancelTimer(kGameEndTimer);
  V_CleanGameScene();
  Flags().ballsShown = true;
  PlaySound("Sound.bundle/ready.mp3");
  SetGameRealMode(mode);
  Rules().Reset();
}

void NetGameDesk::StartExcGame() {
  Config().setlastFaceType(StatisticsFaceType::PoolTable);
  ClearForNewGame(GameRealMode::Practice);
  Rules().SetCanJumpBall(false);
  Rules().BeginGame(nullptr);
  Rules().NewGame();
  Rules().SetWhoIsTurn(0);
  State().InitDeskState();
  V_UpTurnPlayer();
  I_AutoUseCueTail();
  ShowBriefTip("KEY_GAME_TIP_EXCSTART");
  // With free seating the player looks for an opponent with the search button, so nothing is asked
  // for here.
  if (!Config().getbFreeSitMode()) WaitForRematch();
}

void NetGameDesk::WaitForRematch() {
  recoverPlayerInfo();
  // Also true without a connection, as UserAt then returns null; the check further down stops
  // before using it.
  const bool alone = !UserAt(RightSeat());
  ShowRematchButton(!alone);
  RightRow().panel->SetVisible(false);
  // Each new practice rack comes through here, so a roll already under way must not lead to a
  // second request.
  if (!alone || m_pRollClip || !m_pSocket) return;
  m_pSocket->AskForRematch();
  ShowRematchLayer();
}

void NetGameDesk::StartNetGame(const MPMSG::MsgGAM& message, const MPLOGIC_JKQ::CJkqRuler* ruler) {
  if (m_pSocket) m_pSocket->CancelAutoReady();
  ModalManager::getInstance()->DelModalLayer(online_tag::kLeaving);
  ResetSearch("KEY_GAME_HIT_WAITING");
  // Positions sent in the last game say nothing about this one, and the send timer starts from
  // zero.
  sent_ = {};
  Snooker() = {};
  ClearForNewGame(GameRealMode::Online);
  Rules().BeginGame(ruler);
  Rules().NewGame();
  // If the state cannot be restored, the clock and the turn are left alone, while the steps below
  // still run.
  if (Rules().RestoreGame(message.data)) {
    State().InitDeskState();
    TakeClock(message);
    V_UpTurnPlayer();
  }
  if (message.kind == MPMSG::MsgGAM::Kind::Resume)
    ResumeGame();
  else if (IsPlaying())
    I_ShowCenterRiseTip(Loc(V_IsUserOnStep() ? "KEY_GAME_TIP_YOUSTART" : "KEY_GAME_TIP_OTHERSTART"), kStartTip);
  if (m_pSocket) m_pSocket->SendPrivilege();
  UpdataUserInfo();
  ShowRematchButton(false);
}

void NetGameDesk::ResumeGame() {
  Flags().groupsDecided = true;
  // Snooker goes straight to the animation. In pool I_ShowWhoIsSingle decides, told whether the
  // single seat is the left panel's.
  if (IsSnooker() || I_ShowWhoIsSingle(Rules().GetWhoIsSingle() == LeftSeat(), IsWatching())) I_StartTagerBallAction();
  RestoreUserBallInfo();
  I_RestoreBallInLine(true);
}

// The result waits in the cache while the last shot is celebrated.
bool NetGameDesk::V_StopStepLogic() {
  DeskLayer::V_StopStepLogic();
  // Shows the outcome of this shot first, because the release below may apply the next step at
  // once.
  V_UpTurnPlayer();
  if (Rules().GetLastResult() == ShotResult::GameOver)
    After(kGameEndTimer, Rules().GetSnHavePerfect147() ? kMaximumBreakDelay : kResultDelay, [this] { EndGameToRgs(); });
  else
    ReleaseMessages();
  return true;
}

void NetGameDesk::V_SnookerBallStop() {
  if (!IsPractice()) ReleaseMessages();
}

void NetGameDesk::EndGameToRgs() {
  // The table is cleared first, since the held result takes effect inside the release.
  V_CleanGameScene();
  ReleaseMessages();
}

void NetGameDesk::EndNetGame() {
  // Ends V_IsVsMode, so Update stops running the clocks and sending moves.
  SetGameRealMode(GameRealMode::None);
  V_CleanGameScene();
  CleanClockTime();
  Flags().touchEnabled = false;
  // Without this the next ShowRematchLayer would take the roll as not needed.
  m_bRematchShown = false;
}
