// What a snooker turn adds: the referee's words, the points, the ball on, and the choices after a foul.
#include "desk/online/NetGameDesk.h"
#include "desk/online/OnlineTags.h"
#include "framework/ui/UiKit.h"
#include "net/table/GameSocket.h"

using namespace engine;
using MPLOGIC_SKQ::SkqDeskStatus;
using MPLOGIC_SKQ::SkqEndReason;

namespace {

constexpr float kFreeBallTipSeconds = 2;

// By bit of SkqFoul.
constexpr const char* kFoulKeys[] = {"KEY_SN_FOUL_STR_2", "KEY_SN_FOUL_STR_3", "KEY_SN_FOUL_STR_4", "KEY_SN_FOUL_STR_5",
                                     "KEY_SN_FOUL_STR_6"};
// From SkqEndReason::DecidedOnBlack on.
constexpr const char* kEndKeys[] = {"KEY_SN_END_STR_2", "KEY_SN_END_STR_3", "KEY_SN_END_STR_4", "KEY_SN_END_STR_5",
                                    "KEY_SN_END_STR_6"};

// Reasons of 5, binary 101, give the keys of bits 0 and 2, which end in STR_2 and STR_4. Bits
// beyond the table are ignored.
std::vector<std::string> FoulKeys(std::uint8_t reasons) {
  std::vector<std::string> keys;
  for (std::size_t bit = 0; bit < std::size(kFoulKeys); ++bit)
    if (reasons >> bit & 1) keys.emplace_back(kFoulKeys[bit]);
  return keys;
}

// Null when the box is not open.
MenuItemSpriteEx* AgreeButton() {
  const auto* box = ModalManager::getInstance()->Find<MsgDlg>(online_tag::kSnookerRequest);
  return box ? box->GetButton(0) : nullptr;
}

}  // namespace

void NetGameDesk::UpdateSnookerTurn() {
  // Without a left seat there is nobody to assign the points to, so the shown ones stay.
  if (LeftSeat() != rules::kNoSeat)
    score_.SetPoints(Rules().GetSnAllScore(LeftSeat()), Rules().GetSnAllScore(RightSeat()));
  // A finished frame takes its own path: no verdict, ball on or choice is worked out for a next
  // shot.
  if (Rules().GetLastResult() == ShotResult::GameOver) return ShowFrameOver();
  UpdateRequestBox();
  if (Rules().GetSnDeskStatusType() == SkqDeskStatus::FreeBall)
    I_ShowCenterRiseTip(Loc("KEY_SNOOKER_FREEBALL", NameOnTurn()), kFreeBallTipSeconds);
  AnnounceSnookerVerdict();
  State().ChangeDeskState();
  OfferCueBallInTheD();
  ShowBallOn();

  // The buttons never show together: conceding takes precedence over having the shot played again.
  // Both are for the player on turn in versus mode.
  const bool chooses = V_IsVsMode() && V_IsUserOnStep();
  Screen().snooker.concede->SetVisible(chooses && Rules().IsCanGivein());
  Screen().snooker.playAgain->SetVisible(chooses && !Rules().IsCanGivein() && Rules().IsCanRepeat());
}

// The table leaves a cue ball in hand on the blue's spot, or in the pocket that it fell into.
void NetGameDesk::OfferCueBallInTheD() {
  // Only a cue ball in a position that the rules reject is moved, to the middle of the D hint's
  // box.
  if (!Rules().GetKqGameBase()->IsCuePosValid(false))
    State().ReflushHandState(Screen().placing.dHint->GetBoundingBox().Center());
}

void NetGameDesk::ShowFrameOver() {
  const SkqEndReason reason = Rules().GetSnEndReason();
  // The score has to be shown here, as UpdateSnookerTurn returns before AnnounceSnookerVerdict
  // when the frame is over.
  if (reason == SkqEndReason::LastBlack) I_ShowSnookerScoreAction();
  // DecidedOnBlack gives 0 and the key ending in STR_2; the reason two after it gives STR_4.
  // Earlier reasons come out negative and show no tip.
  const int index = static_cast<int>(reason) - static_cast<int>(SkqEndReason::DecidedOnBlack);
  if (index >= 0 && index < std::ssize(kEndKeys)) I_ShowSnookerDeskTip(false, {kEndKeys[index]});
  I_ShowSnookerPrefect147();
  Rules().EndGame();
}

void NetGameDesk::AnnounceSnookerVerdict() {
  const ShotResult result = Rules().GetLastResult();
  if (result == ShotResult::Success || result == ShotResult::Miss) {
    if (V_IsUserOnStep()) ShowBriefTip("KEY_GAME_CUE_CONNECT");
    I_ShowSnookerScoreAction();
  } else if (result == ShotResult::MissAgain || result == ShotResult::Foul) {
    // In practice the turn does not pass to a rival, so this tip is left out there.
    if (!IsPractice() && V_IsUserOnStep()) ShowBriefTip("KEY_DESK_ISSELF_TURN");
    const std::vector<std::string> reasons = FoulKeys(Rules().GetSnFoulReason());
    if (!reasons.empty()) I_ShowSnookerDeskTip(true, reasons, NameOnTurn());
  }
}

// The name comes from the panel whose look is OnTurn, not from the rules. V_UpdatePlayerInfo
// therefore has to run before a tip that uses it; with neither panel on turn the name is empty.
std::string NetGameDesk::NameOnTurn() const {
  for (const NetDeskUserLayer* panel : {&m_LeftPanel, &m_RightPanel})
    if (panel->IsOnTurn()) return panel->GetShownName();
  return {};
}

void NetGameDesk::ShowBallOn() {
  const DeskScreen::Snooker& marks = Screen().snooker;
  const std::string ball = Rules().GetSnTargetBallName();
  const bool freeBall = Rules().GetSnDeskStatusType() == SkqDeskStatus::FreeBall;
  for (const int side : {0, 1}) {
    // With the left player on turn, side 0 gives true == true and is shown, side 1 gives false ==
    // true and is hidden. An empty ball name hides both sides.
    const bool shown = !ball.empty() && (side == 0) == IsLeftOnTurn();
    marks.ballOnFrames[side]->SetVisible(shown);
    // On a free ball the mark takes the place of the ball's picture inside the same frame.
    marks.ballsOn[side]->SetVisible(shown && !freeBall);
    marks.freeBallMarks[side]->SetVisible(shown && freeBall);
    if (shown) marks.ballsOn[side]->SetPicture(ball);
  }
}

// Besides the two choices themselves, V_DoCueHit calls this, since playing the stroke gives up the
// choice.
void NetGameDesk::HideSnookerChoices() {
  if (!IsSnooker()) return;
  Screen().snooker.concede->SetVisible(false);
  Screen().snooker.playAgain->SetVisible(false);
}

void NetGameDesk::V_BtSnLoss(Node* sender) {
  DeskLayer::V_BtSnLoss(sender);
  if (m_pSocket) m_pSocket->sendSnGiveIn();
  HideSnookerChoices();
}

void NetGameDesk::V_BtSnTrun(Node* sender) {
  DeskLayer::V_BtSnTrun(sender);
  if (m_pSocket) m_pSocket->sendSnRepeat();
  HideSnookerChoices();
}

// ---- The referee's question whether to stop a frame that has stalled

void NetGameDesk::UpdateRequestBox() {
  // The box follows the request flag: it closes as soon as the flag is cleared or the user no
  // longer plays.
  if (Rules().GetSnRequestFlag() == 0 || !IsPlaying())
    return ModalManager::getInstance()->RemoveModalLayer(online_tag::kSnookerRequest);
  // The box belongs to the modal manager and not to the desk, so its callbacks are tied to the
  // desk's lifetime. The first button is the one AgreeButton finds and SetWaitSnLeftTime relabels.
  MsgDlg::ShowMsgDlg(online_tag::kSnookerRequest, "KEY_SNOOKER_RESTART", "KEY_SNOOKER_WAIT",
                     Callback(WhileAlive(this, [this] { BtSnRequestOk(); })), "KEY_SNOOKER_NOEND",
                     Callback(WhileAlive(this, [this] { BtSnRequestCancle(); })));
}

// Silence is consent.
void NetGameDesk::SetWaitSnLeftTime(int seconds) {
  MenuItemSpriteEx* agree = IsSnooker() ? AgreeButton() : nullptr;
  // A disabled button means that the user has already agreed, so the countdown must neither
  // overwrite the waiting text nor answer again.
  if (!agree || !agree->IsEnabled()) return;
  agree->setMenuStr(Loc("KEY_SNOOKER_END", seconds));
  // At zero the countdown agrees for the user. BtSnRequestOk disables the button, so further calls
  // with zero stop at the test above.
  if (seconds < 1) BtSnRequestOk();
}

// After agreeing the box stays open with a waiting text, until UpdateRequestBox removes it; a
// refusal closes it at once.
void NetGameDesk::BtSnRequestOk() {
  if (m_pSocket) m_pSocket->sendSnRequest(true);
  if (MenuItemSpriteEx* agree = AgreeButton()) {
    agree->setMenuStr(Loc("KEY_SNOOKER_WAIT"));
    agree->SetEnabled(false);
  }
}

void NetGameDesk::BtSnRequestCancle() {
  if (m_pSocket) m_pSocket->sendSnRequest(false);
  ModalManager::getInstance()->RemoveModalLayer(online_tag::kSnookerRequest);
}
