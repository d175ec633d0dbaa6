/*
 * Shows a ridged wheel beside the table and records how far a finger rolls it. The table view asks
 * IsTouched, passes the touch on and can then read the distance from GetLastRollDistance; the aim
 * itself is not changed here. The whole layer slides between a hidden and a shown offset, while
 * touchRect_ is kept where the frame stands when fully shown. In the tutorials the lesson's stage
 * decides visibility, and a roll may post progress.
 */
#include "desk/controls/FineTuningPanel.h"

#include "desk/controls/SideMargins.h"
#include "desk/screen/ByLayout.h"
#include "desk/view/DeskLayer.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "framework/config/Shortcuts.h"

using namespace engine;

namespace {

constexpr float kDistanceFromTableCenter = 462;
constexpr float kHiddenOutset = 140;
constexpr float kSlideSeconds = 0.2F;
constexpr float kSlideSlack = 10;  // a wheel further in than this from its place takes no touch
constexpr float kFrameRim = 8;
constexpr Rect kRidges{0, 0, 32, 340};
constexpr float kRollPerClick = 10;

// The first tutorial's lesson on the wheels.
constexpr std::int8_t kFineAimStage = 7;

struct Degrees {
  float least, most;
  bool Contains(float degrees) const { return degrees >= least && degrees <= most; }
};
constexpr Degrees kFirstLessonAim{-15.42F, -15};
constexpr ByLayout<Degrees> kHighCueLessonAim{{92.35F, 92.55F}, {92.35F, 92.55F}, {45.5F, 45.99F}};

// The counter ignores direction and restarts from 0 after a click, dropping any excess: moves of
// 6, -3 and 4 add up to 13 and give one click. Being static, it is shared by both wheels.
void ClickWhileRolling(float distance) {
  static float sinceLastClick = 0;
  sinceLastClick += std::abs(distance);
  if (sinceLastClick < kRollPerClick) return;
  sinceLastClick = 0;
  PlaySound("Sound.bundle/fine_Tuning.mp3");
}

}  // namespace

void FineTuningPanel::Init() {
  const Vec2 place = desk_->TableCenter() + Vec2(Side() * kDistanceFromTableCenter, 0);
  wheel_ = Add<Sprite>({.at = place}, addImgFile("OtherImage.bundle/OtherImg/FineTuning_Down.png"));
  // Roll shifts the texture rectangle without limit, so the image has to repeat or the ridges
  // would run out.
  if (Texture* ridges = wheel_->GetTexture()) ridges->SetRepeats(true);
  wheel_->SetTextureRect(kRidges);
  frame_ = Add<Sprite>({.at = place, .name = left_ ? "LeftWheel" : "RightWheel"}, "FineTuning_Up.png");
  frame_->SetFlippedX(!left_);
  inset_ = WheelOutset();
  SetX(Side() * kHiddenOutset);
  // Comes last because it reads frame_ and inset_.
  ChangeHandType(left_);
}

void FineTuningPanel::ChangeHandType(bool useLeft) {
  // The frame's box is in the layer's own coordinates, so the shown offset is added to it: with
  // inset_ at 20, the left wheel's box moves 20 to the left.
  touchRect_ = frame_->GetBoundingBox().Grown(-kFrameRim, 0).Moved({useLeft ? -inset_ : inset_, 0});
}

void FineTuningPanel::Roll(float distance) { wheel_->SetTextureRect(wheel_->GetTextureRect().Moved({0, distance})); }

bool FineTuningPanel::bUseLeft() const {
  const GameConfig& config = *GameConfig::getInstance();
  return config.IsFreeHit() ? left_ : config.IsHandleLeft();
}

bool FineTuningPanel::MayShow() const {
  const PoolBaseEx& rules = desk_->Rules();
  const CPoolBase* table = rules.GetKqGameBase();
  // In free hit the first test holds for both wheels, as bUseLeft then returns left_.
  return left_ == bUseLeft() && table && table->IsStopped() && (!table->IsCueBallInHand() || rules.GetVirCueOnTable());
}

void FineTuningPanel::SetVisible(bool visible) {
  if (desk_->V_GetGameRealMode() != GameRealMode::Teaching) return GameNodeEx::SetVisible(visible && MayShow());
  // During teaching the argument is ignored, so even a call with false shows the wheel in these
  // stages.
  const std::int8_t stage = desk_->Teaching().teachStage;
  GameNodeEx::SetVisible(stage == DeskTeaching::kPowerStage || stage == kFineAimStage ||
                         teachStage_ == HighCueStage::FineAim);
}

void FineTuningPanel::ShowOrHideAction(bool show) {
  // Only showing is refused on the unused side. Hiding still goes through, so a wheel that was out
  // when the setting changed can leave.
  if (show == shown_ || (show && left_ != bUseLeft())) return;
  shown_ = show;
  const Vec2 shown(Side() * inset_, 0);
  const Vec2 hidden(Side() * kHiddenOutset, 0);
  StopAllActions();
  SetVisible(show && desk_->V_IsUserOnStep());
  SetPosition(show ? hidden : shown);
  RunAction(act::MoveTo(kSlideSeconds, show ? shown : hidden));
}

bool FineTuningPanel::IsTouched(const Touch& touch) {
  if (!IsVisible() || Side() * GetX() < inset_ - kSlideSlack) return false;
  ChangeHandType(bUseLeft());
  return touchRect_.Grown(WheelTouchMargin() / 2, 0).Contains(touch.location);
}

bool FineTuningPanel::OnTouchBegan(const Touch& /*touch*/) {
  // Without this, a tap that does not move would leave the previous drag's distance to be read.
  lastRoll_ = 0;
  return true;
}

void FineTuningPanel::OnTouchMoved(const Touch& touch) {
  lastRoll_ = touch.Delta().y;
  Roll(lastRoll_);
  ClickWhileRolling(lastRoll_);
  if (desk_->V_GetGameRealMode() == GameRealMode::Teaching) PostTeachProgress();
}

void FineTuningPanel::PostTeachProgress() {
  const float aim = desk_->Screen().cue.arm->GetRotation();
  if (desk_->Teaching().teachStage == kFineAimStage) {
    desk_->Strip().Clear();
    if (kFirstLessonAim.Contains(aim)) PushNotification("TEATCH_8");
  }
  if (teachStage_ == HighCueStage::FineAim && kHighCueLessonAim().Contains(aim))
    PushNotification("SeniorTeachHighCueMsg_7");
}
