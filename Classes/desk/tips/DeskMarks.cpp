// What the table view marks on the cloth: pockets to call, where the cue ball may go, targets and luck.
#include "desk/view/DeskLayer.h"
#include "desk/view/NodeMoves.h"
#include "framework/ui/FrameRun.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

// Passed on as the pocket when BtEightHole is called without a button.
constexpr int kNoButton = 255;
constexpr int kLastSolid = kEightBall - 1;
constexpr int kLastStripe = kPoolBallCount - 1;
constexpr int kNoNominatedBall = -1;

void ShowChosenPocket(Sprite* marker, int pocket) {
  // The corner picture fits the top left, pocket 5, unflipped. Pocket 1 flips it sideways, pocket
  // 4 upside down and pocket 2 both ways.
  marker->SetPicture(IsSidePocket(pocket) ? "Target_Sel_Hole_Center.png" : "Target_Sel_Hole_LeftTop.png");
  // Pockets are numbered clockwise from the top middle.
  marker->SetFlippedX(pocket == 1 || pocket == 2);
  marker->SetFlippedY(pocket >= 2 && pocket <= 4);
}

void ShowOpenPocket(Sprite* marker) {
  marker->SetPicture("BlackHole (1).png");
  // The same marker may still carry the flips of an earlier ShowChosenPocket.
  marker->SetFlippedX(false);
  marker->SetFlippedY(false);
  marker->RunAction(act::Forever(act::Animate(FrameRun("BlackHole (%d).png", 1, 18, 0.08F))));
}

Ref<Action> Pulse(float widest) {
  const auto stage = [](float seconds, float scale, int opacity) {
    return act::Spawn(act::ScaleTo(seconds, scale), act::FadeTo(seconds, opacity));
  };
  // One round lasts about two seconds. With `widest` at 0.9 the ring waits a second, appears at
  // 0.9, shrinks to 0.8 as it brightens, then to 0.5 as it fades out.
  return act::Forever(act::Delay(1), act::Show(), stage(0.01F, widest, 60), stage(0.4F, widest - 0.1F, 200),
                      stage(0.6F, widest - 0.4F, 0), act::Hide());
}

bool GuidesUserIn(DeskLayer& desk, DeskStateType state) {
  // Hints are for the user's own turn in a real game mode, and only while the desk is in the state
  // they explain.
  return desk.V_GetGameRealMode() != GameRealMode::None && desk.V_IsUserOnStep() &&
         desk.State().GetCurDeskState() == state;
}

// The ball after `last` in number order, where the black follows a finished group; 0 for none.
int NextInGroup(int last, const DeskPotted& potted) {
  if (last == 0 || last == kEightBall) return 0;
  // The last ball of a group leads to the black only when the whole group is down; otherwise there
  // is no next ball. Inside a group, 3 simply leads to 4.
  if (last == kLastSolid) return potted.solids.size() == UserBallInhole::kSlots ? kEightBall : 0;
  if (last == kLastStripe) return potted.stripes.size() == UserBallInhole::kSlots ? kEightBall : 0;
  return last + 1;
}

// The last stripe wraps round to ball 1. Zero, or a number past the last stripe, gives 0.
int NextInRotation(int last) { return last == 0 || last > kLastStripe ? 0 : last % kLastStripe + 1; }

}  // namespace

// ---- Calling a pocket

void DeskLayer::I_StartSelectHole() {
  // Zero seconds keeps the tip up until I_EndSelectHole takes it down.
  I_ShowCenterRiseTip(Loc("KEY_EIGHT_HOLE"), 0);
  screen_.pocketCall.menu->SetEnabled(true);
  for (int pocket = 0; pocket < kPocketCount; ++pocket) I_ShowSelectHoleAction(pocket, false);
}

void DeskLayer::I_ShowSelectHoleAction(int pocket, bool chosen) {
  // Ends the call before the range check, so a chosen pocket out of range still clears the markers
  // and the menu. For a valid one, only its marker is shown again.
  if (chosen) I_EndSelectHole();
  if (pocket < 0 || pocket >= kPocketCount) return;
  Sprite* marker = screen_.pocketCall.markers[static_cast<std::size_t>(pocket)];
  marker->StopAllActions();
  marker->SetVisible(true);
  if (chosen) {
    ShowChosenPocket(marker, pocket);
  } else {
    ShowOpenPocket(marker);
  }
}

void DeskLayer::I_EndSelectHole() {
  // The enabled menu is the sign that the centre tip belongs to the pocket call. It must be read
  // before the menu is disabled, or a tip shown for another reason would be stopped too.
  if (screen_.pocketCall.menu->IsEnabled()) I_StopCenterRiseTip();
  screen_.pocketCall.menu->SetEnabled(false);
  for (Sprite* marker : screen_.pocketCall.markers) StopAndHide(marker);
}

void DeskLayer::BtEightHole(Node* sender) {
  I_EndSelectHole();
  // A button's tag is its pocket number.
  const int pocket = sender ? sender->GetTag() : kNoButton;
  rules_.SetSpecHole(pocket);
  V_SelectHitHole(pocket);
}

// ---- Ball in hand

void DeskLayer::I_StartPutBallAction() {
  // Clearing first removes a hint that no longer applies, even when the next line returns, and
  // keeps two blinks from running on one node.
  I_EndPutBallAction();
  if (!GuidesUserIn(*this, DeskStateType::BallInHand)) return;
  const DeskScreen::Placing& placing = screen_.placing;
  Node* hint = IsSnooker() ? placing.dHint : rules_.bIsAllDeskFreeBall() ? placing.wholeTableHint : placing.baulkHint;
  hint->Place({.opacity = 0, .visible = true});
  hint->RunAction(act::Forever(act::FadeIn(0.6F), act::FadeOut(0.6F)));
}

void DeskLayer::I_EndPutBallAction() {
  const DeskScreen::Placing& placing = screen_.placing;
  for (Node* hint : {placing.baulkHint, placing.wholeTableHint, placing.dHint}) {
    // A hint may be null, so each is tested before use.
    if (hint) StopAndHide(hint);
  }
}

void DeskLayer::I_StartMoveBallAction() {
  I_EndMoveBallAction();
  if (!GuidesUserIn(*this, DeskStateType::Aiming) || !rules_.GetVirCueOnTable()) return;
  Sprite* hint = screen_.placing.moveHint;
  // The hint is placed once, at the cue ball's point of this moment; after the ball moves, this
  // method must run again to follow it.
  hint->Place({.at = CueBallPoint(), .scale = 0.6F});
  hint->RunAction(act::Forever(act::Show(), act::Animate(FrameRun("BallDeskLayer_Cue_Ball%d.png", 1, 4, 0.16F)),
                               act::Hide(), act::Delay(1)));
}

void DeskLayer::I_EndMoveBallAction() { StopAndHide(screen_.placing.moveHint); }

void DeskLayer::HideHands() {
  screen_.placing.validHand->SetVisible(false);
  screen_.placing.invalidHand->SetVisible(false);
}

// ---- Targets

bool DeskLayer::ShowsHighlights() {
  if (!V_IsUserOnStep() || !rules_.GetKqGameBase()) return false;
  // Versus play shows rings only once the groups are settled, and a rack mode only when a next
  // ball is known. Snooker needs neither.
  return IsSnooker() || (V_IsVsMode() && rules_.GetWhoIsSingle() != PoolBaseEx::kOpenTable) ||
         (IsRackMode(mode_) && targets_.highlighted != 0);
}

void DeskLayer::I_StartTagerBallAction() {
  I_EndTagerBallAction();
  // Comes before the test below because I_EndTagerBallAction has just hidden the luck particle,
  // which must return even when no rings are shown.
  ShowLuckBall();
  if (!ShowsHighlights()) return;
  for (int ball = kFirstSolid; ball < rules_.GetAllBallCount(); ++ball) {
    const bool next = ball == targets_.highlighted;
    // In versus play the rules pick the balls and the next one is merely yellow among white rings;
    // elsewhere only the next ball gets a ring. The luck ball is left out, as its particle already
    // marks it.
    const bool qualifies = V_IsVsMode() ? rules_.IsTarget(ball, kNoNominatedBall) : next;
    if (!qualifies || ball == targets_.luckBall || !rules_.GetKqGameBase()->IsBallOnPool(ball)) continue;
    auto* ring = screen_.table.ballLayer->Add<Sprite>({.at = rules_.GetBallViewPos(ball),
                                                       .scale = 0.1F,
                                                       .color = next ? color::kYellow : color::kWhite,
                                                       .opacity = 0},
                                                      "BallDeskLayer_Volumes_Ball.png");
    ring->RunAction(Pulse(IsSnooker() ? 0.8F : 0.9F));
    effects_.highlights.push_back(ring);
  }
}

void DeskLayer::I_EndTagerBallAction() {
  // The list is emptied as it is walked, so it keeps no pointer to a ring that has been removed.
  for (Node* ring : std::exchange(effects_.highlights, {})) ring->RemoveFromParent();
  StopAndHide(screen_.luck.ballParticle);
}

void DeskLayer::I_ComNextBallIndex(bool rotate) {
  // Zeroed first, so each early exit below leaves nothing highlighted.
  targets_.highlighted = 0;
  const int ball = rotate ? NextInRotation(targets_.next) : NextInGroup(targets_.next, potted_);
  if (ball == 0 || !rules_.GetKqGameBase()->IsBallOnPool(ball)) return;
  // Once groups are settled, the following ball must also be a legal target. Rotation and an open
  // table skip that test.
  const bool grouped = !rotate && V_IsVsMode() && rules_.GetWhoIsSingle() != PoolBaseEx::kOpenTable;
  if (!grouped || rules_.IsTarget(ball, kNoNominatedBall)) targets_.highlighted = static_cast<std::uint16_t>(ball);
}

void DeskLayer::I_SetLuckIndex(int ball, int pocket) {
  targets_.luckBall = ball;
  targets_.luckPocket = pocket;
  StopAndHide(screen_.luck.ballParticle);
  // The ball is marked before the pocket is looked at, so luck can name a ball without a pocket.
  ShowLuckBall();

  Sprite* marker = screen_.luck.pocketMarker;
  StopAndHide(marker);
  if (pocket == DeskTargets::kNoLuck) return;
  marker->Place({.at = rules_.GetHoleInfo(pocket).center, .visible = true});
  marker->RunAction(act::Forever(act::RotateBy(0.1F, 10)));
}

void DeskLayer::ShowLuckBall() {
  if (targets_.luckBall == DeskTargets::kNoLuck) return;
  RestartAt(screen_.luck.ballParticle, rules_.GetBallViewPos(targets_.luckBall));
}
