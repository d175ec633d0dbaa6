// The table view's touches, its back key, and which cue panels show.
#include "desk/aim/AimRules.h"
#include "desk/controls/FineTuningPanel.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "desk/ports/MenuRowsPort.h"
#include "desk/view/DeskLayer.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

// Equal to 0.02 degrees: at a speed factor of 1, a roll of 50 points turns the aim by one degree.
constexpr float kRadiansPerWheelPoint = 0.00034906584F;

bool IsFreeHit() { return GameConfig::getInstance()->IsFreeHit(); }

}  // namespace

GameNodeEx* DeskLayer::TouchTest(const Touch& touch) {
  // The rules would refuse a shot before the call, and the table would then wait for it.
  if (!V_IsUserOnStep() || state_.AwaitsPocketCall()) return nullptr;
  const DeskScreen::Panels& panels = screen_.panels;
  // Tested in this order, so the power bar wins where it overlaps a wheel; a free hit leaves its
  // place null and the loop passes over it.
  const std::array<GameNodeEx*, 3> candidates = {IsFreeHit() ? nullptr : panels.powerBar, panels.leftWheel,
                                                 panels.rightWheel};
  for (GameNodeEx* panel : candidates) {
    if (panel && panel->IsVisible() && panel->IsTouched(touch)) return panel;
  }
  return nullptr;
}

bool DeskLayer::OnTouchBegan(const Touch& touch) {
  // While one finger holds a panel a second one is refused, so `heldPanel_` keeps its owner.
  if (!flags_.touchEnabled || heldPanel_) return false;
  heldPanel_ = TouchTest(touch);
  if (heldPanel_) {
    PressPanel(touch);
  } else {
    // The exchange marks the table as held and tells whether it already was, so a second finger on
    // it is refused.
    if (std::exchange(tableHeld_, true)) return false;
    state_.OnTouchBegan(touch);
  }
  if (teaching_.teachStage == DeskTeaching::kAimStage) {
    PushNotification("TEATCH_3");
    screen_.panels.powerBar->SetVisible(true);
  }
  return true;
}

void DeskLayer::PressPanel(const Touch& touch) {
  GameNodeEx* panel = heldPanel_;
  if (panel == screen_.panels.powerBar && teaching_.teachStage == DeskTeaching::kPowerStage) {
    PushNotification("TEATCH_6");
  }
  panel->OnTouchBegan(touch);
  if (const FineTuningPanel* wheel = HeldWheel()) {
    // The comparison picks the other wheel: with the left one held the argument is false, and the
    // right one hides until OnTouchEnded shows both.
    I_AniShowFineTuning(wheel != screen_.panels.leftWheel, false);
    I_EndTagerBallAction();
  }
}

void DeskLayer::OnTouchMoved(const Touch& touch) {
  if (!flags_.touchEnabled) return;
  // In teaching mode a held wheel is looked up anew at each move; once the finger slides off it
  // onto the bare table, `heldPanel_` turns null and the moves go to the state machine.
  if (mode_ == GameRealMode::Teaching && HeldWheel()) heldPanel_ = TouchTest(touch);
  if (heldPanel_) {
    DragPanel(touch);
  } else {
    state_.OnTouchMoved(touch);
  }
}

void DeskLayer::DragPanel(const Touch& touch) {
  heldPanel_->OnTouchMoved(touch);
  if (const FineTuningPanel* wheel = HeldWheel()) {
    const float roll = wheel->GetLastRollDistance() * CueSpeedFactor(GameConfig::getInstance()->getiCueSpeed());
    I_IncreaseAimer(roll * kRadiansPerWheelPoint, true);
  }
}

void DeskLayer::OnTouchEnded(const Touch& touch) {
  tableHeld_ = false;
  if (flags_.touchEnabled && !heldPanel_) {
    state_.OnTouchEnded(touch);
  } else if (flags_.touchEnabled) {
    heldPanel_->OnTouchEnded(touch);
    if (HeldWheel()) {
      ShowWheels(true);
      I_StartTagerBallAction();
    }
  }
  // Also after a time-out: a panel that stayed held would shut out every later touch.
  heldPanel_ = nullptr;
}

FineTuningPanel* DeskLayer::HeldWheel() const { return dynamic_cast<FineTuningPanel*>(heldPanel_); }

// Lets go of the panel without passing it an end of touch, and brings back the wheel that
// PressPanel hid.
void DeskLayer::I_RestoreTouchNode() {
  if (const FineTuningPanel* wheel = HeldWheel()) I_AniShowFineTuning(wheel != screen_.panels.leftWheel, true);
  heldPanel_ = nullptr;
}

void DeskLayer::I_AniShowFineTuning(bool leftWheel, bool show) {
  // Only showing depends on the turn; hiding passes at any time.
  if (show && !V_IsUserOnStep()) return;
  (leftWheel ? screen_.panels.leftWheel : screen_.panels.rightWheel)->ShowOrHideAction(show);
}

void DeskLayer::ShowWheels(bool show) {
  I_AniShowFineTuning(true, show);
  I_AniShowFineTuning(false, show);
}

void DeskLayer::I_HitPercentPanel(bool show) {
  screen_.panels.powerBar->SetVisible(show && V_IsUserOnStep() && !IsFreeHit());
}

// Only with no window in front: the window takes the key itself, as the menu's close or the result panel's back.
void DeskLayer::OnBackKey() { V_BtBack(nullptr); }
