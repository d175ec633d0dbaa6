// The states, and the cue ball in hand.
#include "desk/state/DeskInternalState.h"

#include "desk/view/DeskLayer.h"
#include "engine/render/Sprite.h"

using engine::Vec2;

namespace {

// The middle of a snooker table is the blue's spot and outside the D, so the ball goes to a free place in the D.
void PutInD(PoolBaseEx& rules) {
  constexpr Vec2 kPlaces[] = {{-295, -38}, {-295, 38}, {-325, -25}, {-325, 25}, {-305, 0}};  // in the table's units
  // The first free place wins. If all five are taken, the ball stays at the last one.
  for (const Vec2 place : kPlaces) {
    rules.SafeSetCueBallPosWhenInHand(place, false);
    if (rules.GetKqGameBase()->IsCuePosValid(false)) return;
  }
}

}  // namespace

PoolBaseEx& DeskInternalState::Rules() const { return desk_.Rules(); }

CPoolBase& DeskInternalState::Table() const { return *Rules().GetKqGameBase(); }

DeskStateType DeskInternalState::GetCurDeskState() const {
  // The order matters: moving balls outrank a ball in hand, and a ball in hand counts as aiming
  // once GetVirCueOnTable holds.
  if (!Rules().IsInGame()) return DeskStateType::NotInGame;
  if (!Table().IsStopped()) return DeskStateType::Running;
  return Table().IsCueBallInHand() && !Rules().GetVirCueOnTable() ? DeskStateType::BallInHand : DeskStateType::Aiming;
}

void DeskInternalState::ChangeDeskState() {
  const DeskStateType next = GetCurDeskState();
  // An unchanged state is entered again without being left, which refreshes its display.
  if (next == state_) return ReflushState();
  LeaveState(state_);
  EnterState(next);
  state_ = next;
}

void DeskInternalState::ReflushState() { EnterState(state_); }

void DeskInternalState::InitDeskState() {
  // A stroke of the last game must not land in this one.
  if (std::exchange(strikingSeat_, std::nullopt)) desk_.Screen().cue.arm->StopAllActions();
  // The state is reset directly, without LeaveState. If a game is on, ChangeDeskState then enters
  // its state as a real change.
  gates_ = {};
  state_ = DeskStateType::NotInGame;
  ChangeDeskState();
}

void DeskInternalState::LeaveState(DeskStateType state) {
  if (state == DeskStateType::BallInHand) {
    desk_.I_EndPutBallAction();
    desk_.HideHands();
  } else if (state == DeskStateType::Aiming) {
    desk_.I_EndMoveBallAction();
    desk_.I_ReflushCuePos();
    desk_.I_UpdataAimLine();
    desk_.I_SetHitPercent(0);
    desk_.ShowWheels(false);
    desk_.I_HitPercentPanel(false);
  }
}

// `state_` is still the state before.
void DeskInternalState::EnterState(DeskStateType state) {
  desk_.HideHands();
  switch (state) {
    case DeskStateType::BallInHand:
      return EnterBallInHand();
    case DeskStateType::Aiming:
      return EnterAiming();
    case DeskStateType::Running:
      return EnterRunning();
    case DeskStateType::NotInGame:
      return;
  }
}

void DeskInternalState::EnterBallInHand() {
  const GameRealMode mode = desk_.V_GetGameRealMode();
  if (mode == GameRealMode::Teaching) return;
  // The ball keeps its place online, or when the player returns from aiming. On a snooker table
  // that place must also be valid; otherwise RestoreHandPos picks a new one.
  const bool keepsPlace = mode == GameRealMode::Online || state_ == DeskStateType::Aiming;
  if (keepsPlace && (!desk_.IsSnooker() || Table().IsCuePosValid(false))) {
    ReflushHandState(desk_.CueBallPoint());
  } else {
    RestoreHandPos();
  }
  desk_.I_StartPutBallAction();
}

void DeskInternalState::EnterAiming() {
  if (drag_) drag_->mode = DragMode::Undecided;
  desk_.ResetCueHit();
  desk_.I_SetHitPercent(0);
  if (Rules().GetVirCueOnTable()) desk_.I_StartMoveBallAction();

  const GameRealMode mode = desk_.V_GetGameRealMode();
  // A player who is not on turn gets the cue's position only, without an aim point, wheels or
  // power bar.
  if (!desk_.V_IsUserOnStep()) return desk_.I_ReflushCuePos();
  if (mode == GameRealMode::Teaching) return;
  desk_.I_ReflushCuePos();
  if (mode == GameRealMode::Puzzle) {
    desk_.I_SetAimerPos();
  } else {
    desk_.I_SetAimerPos(getAimPosWithCuePos(desk_.CueBallPoint(), state_ == DeskStateType::BallInHand), true);
  }
  desk_.ShowWheels(true);
  desk_.I_HitPercentPanel(true);
}

void DeskInternalState::EnterRunning() {
  shotStart_ = {Rules().GetCurScore(), Rules().GetWhoIsSingle(), desk_.V_IsUserOnStep()};
  desk_.StartShotParticles();
}

// Picks a first aim point across the table. A ball just placed aims at the rack. One at (-200, 50)
// from the centre is beyond the middle reach, so it aims at (430, -100); one at (50, -20) aims at
// (-90, 210).
Vec2 DeskInternalState::getAimPosWithCuePos(Vec2 cueBall, bool justPlaced) const {
  constexpr Vec2 kRack{220, 0}, kFarEnd{430, 100}, kFarSide{90, 210};
  constexpr float kMiddleReach = 160;
  const Vec2 center = desk_.TableCenter();
  if (justPlaced) return center + kRack;
  const Vec2 from = cueBall - center;
  const Vec2 across = from.x <= -kMiddleReach || from.x > kMiddleReach ? kFarEnd : kFarSide;
  return center + Vec2(from.x <= 0 ? across.x : -across.x, from.y >= 0 ? -across.y : across.y);
}

// Holds the ball up and to the left of the finger, which would otherwise cover it: a touch at
// (100, 100) puts it at (60, 140).
Vec2 DeskInternalState::HandPosToBallPos(Vec2 finger) { return finger + Vec2(-40, 40); }

bool DeskInternalState::RestoreHandPos() {
  if (GetCurDeskState() != DeskStateType::BallInHand) return false;
  if (desk_.IsSnooker()) {
    PutInD(Rules());
  } else {
    Rules().SafeSetCueBallPosWhenInHand({}, false);
  }
  return ReflushHandState(desk_.CueBallPoint());
}

bool DeskInternalState::ReflushHandState(Vec2 point) {
  desk_.HideHands();
  if (GetCurDeskState() != DeskStateType::BallInHand) return false;
  const bool anywhere = Rules().bIsAllDeskFreeBall();
  const bool userOnStep = desk_.V_IsUserOnStep();
  // Only the local player's point is clamped. A snooker point is left alone, since the D is no
  // rectangle, and is judged by the check below.
  if (userOnStep && !desk_.IsSnooker()) point = ClampToPlacementArea(point, anywhere);
  Rules().SafeSetCueBallPosWhenInHand(point, true);

  const bool valid = Table().IsCuePosValid(anywhere);
  const DeskScreen::Placing& placing = desk_.Screen().placing;
  (valid ? placing.validHand : placing.invalidHand)->Place({.at = point, .visible = userOnStep});
  return valid;
}

Vec2 DeskInternalState::ClampToPlacementArea(Vec2 point, bool anywhere) const {
  engine::Rect area = Rules().tableRect();
  // The width is cut before the margin comes off, so the whole ball stays inside the quarter. On a
  // bed of 800 by 400 with a ball of 30 the margin is 15.5, and x runs from 15.5 to 184.5 past the
  // left cushion.
  if (!anywhere) area.width /= 4;
  const float margin = desk_.Metrics().ballDiameter / 2 + 0.5F;
  area = area.Grown(-margin, -margin);
  return {std::clamp(point.x, area.MinX(), area.MaxX()), std::clamp(point.y, area.MinY(), area.MaxY())};
}
