// Whose turn it is, how long it may take, and what the opponent sees of it.
#include <cmath>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/online/NetGameDesk.h"
#include "net/table/GameSocket.h"

namespace {

// Seconds.
constexpr float kShortestRing = 30;
constexpr float kMoveInterval = 0.6F;
constexpr float kNoTimeLeft = 0.05F;

constexpr float kLeastMove = 0.1F;  // In the table's units.

// Notes `now` as sent when it lies far enough from what was.
bool TakeMove(VectorF2 now, VectorF2& sent) {
  if (std::abs(now.x - sent.x) < kLeastMove && std::abs(now.y - sent.y) < kLeastMove) return false;
  sent = now;
  return true;
}

}  // namespace

bool NetGameDesk::V_IsUserOnStep() {
  return IsPractice() || (V_IsVsMode() && IsPlaying() && Rules().IsUserOnStep(m_pSocket->GetOwnSeat()));
}

bool NetGameDesk::IsLeftOnTurn() { return IsWatching() ? Rules().IsUserOnStep(0) : V_IsUserOnStep(); }

bool NetGameDesk::V_InhibitBilateral() {
  const ServerInfoEx* room = m_pSocket ? GameData().GetServerRoomInfo(m_pSocket->GetRoomName()) : nullptr;
  return room && room->aimLine == 0;
}

bool NetGameDesk::V_UpTurnPlayer() {
  const bool callsPocket = DeskLayer::V_UpTurnPlayer();
  m_LeftPanel.StartUserTurn(!IsPractice() && IsLeftOnTurn());
  m_RightPanel.StartUserTurn(!IsPractice() && !IsLeftOnTurn());
  if (V_IsUserOnStep()) {
    const int cue = ApplyEquippedCue();
    // The rules count a cue as worn once it has struck, until it is reported again. Each report wears the real one.
    if (V_IsVsMode() && Rules().GetLastResult() != ShotResult::GameOver) UserDoc().EquipProp(PropItemType::Cue, cue);
  } else {
    ShowOpponentCue();
  }
  V_UpdatePlayerInfo();
  if (IsSnooker()) UpdateSnookerTurn();
  return callsPocket;
}

void NetGameDesk::ShowOpponentCue() {
  const int index = Rules().GetCveIndex(PoolBaseEx::kSeatOnTurn);
  I_SetCueInterface(index == 0 ? prop::kFreeCue : rules::item::kCueBase + index,
                    Rules().GetCveSkin(PoolBaseEx::kSeatOnTurn));
}

void NetGameDesk::OnCueEquipped() {
  if (!V_IsUserOnStep()) return ShowOpponentCue();
  ApplyEquippedCue();
  if (V_IsVsMode()) I_ShowReapirCueTip();
}

// ---- Clocks

void NetGameDesk::TakeClock(const MPMSG::MsgGAM& message) {
  if (message.clock != MPMSG::MsgGAM::kNoClock) SetClockTime(message.clock);
}

void NetGameDesk::SetClockTime(float seconds) {
  clocks_.m_fTurnTimeLeft = seconds;
  m_fTurnClock = std::max(seconds, kShortestRing);
}

void NetGameDesk::CleanClockTime() {
  clocks_.m_fTurnTimeLeft = m_fTurnClock = TableClocks::kStopped;
  m_LeftPanel.CleanUserTime();
  m_RightPanel.CleanUserTime();
}

void NetGameDesk::Update(float seconds) {
  DeskLayer::Update(seconds);
  if (!V_IsVsMode() || !m_pSocket || m_fTurnClock <= 0) return;
  RunTurnClock(seconds);
  if (LeftSeat() != rules::kNoSeat && m_pSocket->HasGameClocks()) {
    RunGameClock(m_LeftPanel, LeftSeat(), seconds);
    RunGameClock(m_RightPanel, RightSeat(), seconds);
  }
  SendMoves(seconds);
  SetWaitSnLeftTime(static_cast<int>(clocks_.m_fTurnTimeLeft));
}

void NetGameDesk::RunTurnClock(float seconds) {
  clocks_.m_fTurnTimeLeft -= seconds;
  if (clocks_.m_fTurnTimeLeft > 0) {
    m_LeftPanel.SetUserTimeProgress(clocks_.m_fTurnTimeLeft, m_fTurnClock);
    m_RightPanel.SetUserTimeProgress(clocks_.m_fTurnTimeLeft, m_fTurnClock);
    return;
  }
  if (V_IsUserOnStep() && Rules().IsInGame()) m_pSocket->SendAuto();
  CleanClockTime();
}

void NetGameDesk::RunGameClock(NetDeskUserLayer& panel, int seat, float seconds) {
  constexpr float kLongestShown = 99 * 60 + 59;
  float& left = clocks_.m_fGameTime[seat];
  if (Rules().IsUserOnStep(seat)) {
    left -= seconds;
    if (seat == m_pSocket->GetOwnSeat() && std::abs(left) < kNoTimeLeft) m_pSocket->SendCSY(0);
  }
  panel.SetUserAllTime(static_cast<int>(std::clamp(left, 0.0F, kLongestShown)));
}

// Once the cue ball has been put down the rules take a move for the aim, although the table still has it in hand.
void NetGameDesk::SendMoves(float seconds) {
  sent_.m_fMoveSendTimer += seconds;
  if (sent_.m_fMoveSendTimer < kMoveInterval || !V_IsUserOnStep()) return;
  sent_.m_fMoveSendTimer = 0;
  const CPoolBase& table = *Rules().GetKqGameBase();
  const DeskStateType state = State().GetCurDeskState();
  if (state == DeskStateType::BallInHand && TakeMove(table.BallPoint(kCueBall), sent_.m_vLastCueBall))
    m_pSocket->SendCueBallMove();
  if (state == DeskStateType::Aiming && TakeMove(table.AimerPoint(), sent_.m_vLastAimer)) m_pSocket->SendMoveAimer();
}
