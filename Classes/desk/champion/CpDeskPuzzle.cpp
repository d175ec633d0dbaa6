// A puzzle's roles, previews and roll-backs.
#include <algorithm>

#include "desk/champion/CpGameDesk.h"
#include "desk/champion/hud/PuzzlePanel.h"
#include "desk/champion/puzzle/MechanismPreview.h"
#include "desk/champion/puzzle/MechanismViews.h"
#include "desk/controls/HitSetPragmaLayer.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "framework/ui/UiKit.h"
#include "rules/stage/mechanism/HeroTriggers.h"

using namespace engine;
using namespace HERO_ZONE;

namespace {

// The balls are numbered in the order of their roles.
std::optional<PuzzleBallType> RoleByNumber(const MapData& stage, int ball) {
  // The index is cast to a role, so this order must match PuzzleBallType, with the cue ball's
  // single place first. With 3 target and 2 friend balls, ball 5 becomes 4, then 1, which is below
  // 2 and gives role 2.
  const int counts[] = {1, stage.target_ball, stage.friend_ball, stage.nontarget_ball, stage.enemy_ball};
  for (int role = 0; role < std::ssize(counts); ball -= counts[role++]) {
    if (ball < counts[role]) return static_cast<PuzzleBallType>(role);
  }
  // A ball past the sum of the counts has no role, and BallDataToFace leaves it out of the map.
  return std::nullopt;
}

// The cast drops the fraction, so 5.1 seconds reads as 5.
std::string GiveUpCaption(float secondsLeft) { return Loc("KEY_PUZZLE_ENDTIP_1", static_cast<int>(secondsLeft)); }

}  // namespace

void CpGameDesk::BallDataToFace() {
  Puzzle().roles.clear();
  for (int ball = 0; ball < kPoolBallCount; ++ball) {
    // A static ball is Fixed whatever its number, but it still uses that number up, so the balls
    // after it keep their roles.
    const auto role = Rules().GetKqGameBase()->IsBallStatic(ball) ? PuzzleBallType::Fixed : RoleByNumber(Stage(), ball);
    if (role) Puzzle().roles[ball] = *role;
  }
}

int CpGameDesk::getBallIndex(PuzzleBallType role) {
  for (const auto& [ball, itsRole] : Puzzle().roles) {
    // The cue ball can have an entry too, so it is passed over by number; a role that no other
    // ball holds gives kNoBall.
    if (ball != kCueBall && itsRole == role) return ball;
  }
  return PoolBaseEx::kNoBall;
}

void CpGameDesk::UpPuzzleDataInfo() {
  if (!hud_.puzzle) return;
  // With one roll-back used the panel shows 2. The floor keeps a count above the limit from
  // showing as negative.
  hud_.puzzle->SetCounts(Rules().GetLeftTarget(), Rules().GetLeftCue(),
                         std::max(kRollBacks - Rules().GetUndoCount(), 0));
}

void CpGameDesk::OnMechanismNotify(const CHeroMechanismBase* mechanism, bool /*on*/) {
  // A star must first be accepted by AddStar to show its trigger; other mechanisms skip that test.
  if (mechanism->GetType() != HeroMechanismType::Star || hud_.puzzle->AddStar())
    parts_.views->ShowTriggered(*mechanism);
}

void CpGameDesk::OnEventNotify(const CHeroTriggerEventBase* event, bool /*on*/) {
  if (const auto* teleport = dynamic_cast<const CHeroTriggerTeleport*>(event))
    parts_.views->ShowTeleport(teleport->GetOnePos(), teleport->GetAnotherPos());
}

// ---- Previews

bool CpGameDesk::OnTouchBegan(const Touch& touch) {
  // Runs before the checks, so even a refused touch ends the preview that is showing.
  StopPreview();
  if (!Flags().touchEnabled || IsPanelHeld()) return false;
  CHeroMechanismBase* mechanism = GetMechWithTouch(Rules(), touch.location);
  if (!mechanism) return DeskLayer::OnTouchBegan(touch);
  // From here the finger belongs to the preview: its moves and its end are kept from DeskLayer,
  // which did not see it begin.
  parts_.previewFinger = touch.id;
  parts_.preview->StartMechTargetAction(*mechanism);
  return true;
}

void CpGameDesk::OnTouchMoved(const Touch& touch) {
  // An empty previewFinger equals no id, so without a preview each move goes on to DeskLayer.
  if (parts_.previewFinger != touch.id) DeskLayer::OnTouchMoved(touch);
}

void CpGameDesk::OnTouchEnded(const Touch& touch) {
  if (parts_.previewFinger != touch.id) return DeskLayer::OnTouchEnded(touch);
  parts_.previewFinger.reset();
  StopPreview();
}

void CpGameDesk::StopPreview() { parts_.preview->StopMechTargetAction(); }

// ---- Roll-backs

bool CpGameDesk::TryUseItem(HeroItemType item, std::uint16_t parameter) {
  return Rules().CpStep(HeroCheckNode::Item(kPlayerSeat, item, parameter));
}

void CpGameDesk::TryRollBack() {
  // The limit is tested first, so no item is requested once three are used. The desk is restored
  // only after the rules accept the step.
  if (Rules().GetUndoCount() >= kRollBacks || !TryUseItem(HeroItemType::Rollback, kRollbackTakeBack)) return;
  RollBackAllStatus();
  I_RestoreBallInLine(false);
}

void CpGameDesk::GiveUpPuzzle() {
  TryUseItem(HeroItemType::Rollback, kRollbackGiveUp);
  State().ChangeDeskState();
}

void CpGameDesk::RollBackAllStatus() {
  const DeskScreen::Panels& panels = Screen().panels;
  // The bar must take the last shot's power before the next line sets it to 0.
  panels.powerBar->SetLastHitPercent(true, Rules().SafeGetHitPercent());
  Rules().SafeSetHitPercent(0);
  panels.hitPragma->SetHitPragma(Rules().SafeGetHitPoint(), Rules().SafeGetUpperAngle());
  RestoreScoreInfo();
  Rules().RefreshAimerRadians();
  I_SetAimerPos(Rules().GetAimerPos(true), true);
  hud_.puzzle->SetStars(std::max(Rules().GetCurStar(), 0));
  Flags().touchEnabled = true;
  State().ChangeDeskState();
}

// Not during a stroke, which would go on to strike the restored table.
void CpGameDesk::BtPuzzleRollBack() {
  PlayButtonSound();
  if (Flags().touchEnabled) TryRollBack();
}

void CpGameDesk::OfferRollBack() {
  parts_.offerSeconds = kOfferSeconds;
  MsgDlg::ShowMsgDlg(
      kRollBackOfferTag, Loc("KEY_PUZZLE_ENDTIP", kRollBacks - Rules().GetUndoCount()), GiveUpCaption(kOfferSeconds),
      [this](MenuItem& button) { BtPuzzleEnd(&button); }, Loc("KEY_PUZZLE_ENDTIP_2"), [this] { BtPuzzleRoll(); }, true);
  // The timer also marks the offer as unanswered: both answers test it, and CloseRollBackOffer
  // cancels it.
  Every(kOfferTimer, 1, [this] { PuzzleTipTime(); });
}

void CpGameDesk::PuzzleTipTime() {
  // The count runs 4.1, 3.1, 2.1, 1.1, 0.1 under captions 4 to 0; the sixth tick takes it below
  // zero and gives up.
  if (--parts_.offerSeconds <= 0) return BtPuzzleEnd(nullptr);
  if (const auto* offer = ModalManager::getInstance()->Find<MsgDlg>(kRollBackOfferTag))
    offer->GetButton(0)->setMenuStr(GiveUpCaption(parts_.offerSeconds));
}

void CpGameDesk::CloseRollBackOffer() {
  CancelTimer(kOfferTimer);
  ModalManager& modals = *ModalManager::getInstance();
  if (modals.GetModalLayer(kRollBackOfferTag)) modals.RemoveModalLayer(kRollBackOfferTag);
}

// The window's buttons still work while it leaves, so both answers check that it has had none.
void CpGameDesk::BtPuzzleEnd(const Node* sender) {
  if (!HasTimer(kOfferTimer)) return;
  CloseRollBackOffer();
  // The countdown passes null, so running out of time makes no button sound.
  if (sender) PlayButtonSound();
  GiveUpPuzzle();
  // V_StopStepLogic returned early to make the offer, so the rest of the shot's end is run here.
  ContinueStopStep();
}

void CpGameDesk::BtPuzzleRoll() {
  if (!HasTimer(kOfferTimer)) return;
  CloseRollBackOffer();
  PlayButtonSound();
  TryRollBack();
  ContinueStopStep();
}
