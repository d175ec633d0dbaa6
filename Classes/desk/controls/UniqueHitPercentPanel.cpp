/*
 * Turns the height of a finger into a shot power and shows it by the fill, the sliding cue and a
 * number. A pull reports to the desk, whose I_SetHitPercent stores the power in the rules and
 * calls SetHitPercent back here. Letting go releases the cue or cancels the shot.
 * RunActionToPercent drives the same display from a timer instead of a finger. Init must run
 * first, as the other methods use its nodes.
 */
#include "desk/controls/UniqueHitPercentPanel.h"

#include <algorithm>

#include "data/UserDocData.h"
#include "desk/controls/SideMargins.h"
#include "desk/view/DeskLayer.h"
#include "engine/Engine.h"
#include "engine/render/ProgressNode.h"
#include "engine/text/DigitLabel.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"

using namespace engine;

namespace {

constexpr float kUpright = 270;  // the pictures lie on their side
constexpr float kDistanceFromCenter = 480;
constexpr Vec2 kSlotInFrame{24, 24};
constexpr Size kSlotSize{26, 326};
constexpr float kCueAboveSlot = 10;
constexpr float kDeadZone = 80;  // below the cue's resting place, where a finger gives no power yet
constexpr float kNumberBelowTop = 36;

constexpr std::string_view kFillTimer = "fill";
constexpr int kFillStepsPerSecond = 20;

// Takes the bare number because the desk keeps the advanced stage without its enum type.
constexpr bool IsShotStage(std::uint8_t stage) {
  const auto is = [stage](auto... stages) { return ((stage == static_cast<std::uint8_t>(stages)) || ...); };
  return is(LowCueStage::PlainShot, LowCueStage::DrawShot, HighCueStage::PlainShot, HighCueStage::FollowShot,
            HighCueStage::LastShot, AngelStage::CurveShot);
}

}  // namespace

void UniqueHitPercentPanel::Init() {
  background_ = Add<Sprite>({.rotation = kUpright}, "Unique_Bg.png");
  fill_ = Add<ProgressNode>({.z = 1, .rotation = kUpright}, "Unique_Hit.png");
  fill_->SetBar(anchor::kRight);
  slot_ = Add<Node>({.z = 2, .size = kSlotSize});
  // Hides the part of the cue that slides out of the slot.
  slot_->SetClipsToBounds(true);
  cue_ = slot_->Add<Sprite>({.anchor = anchor::kRight, .scale = 0.33F, .rotation = kUpright});
  frame_ = Add<Sprite>({.z = 3, .name = "PowerBar", .rotation = kUpright}, "Unique_Frame.png");
  lastShot_ = Add<Sprite>({.z = 4, .scale = 0.7F, .rotation = kUpright, .visible = false}, "Unique_Last_Tip.png");
  number_ = Add<DigitLabel>({.z = 4, .name = "PowerNumber", .visible = false}, "",
                            addImgFile("OtherImage.bundle/Num/CycleGameScoreList.png"), Size(22, 30));
  ReSizeFrame();
}

void UniqueHitPercentPanel::ReSizeFrame() {
  // The bar stands on the right for the left-hand setting, and also whenever it is not the user's
  // turn.
  const bool onRight = GameConfig::getInstance()->IsHandleLeft() || !desk_->V_IsUserOnStep();
  const float side = onRight ? 1 : -1;
  const Vec2 center(DesignCenter().x + side * (kDistanceFromCenter + PowerBarOutset()), desk_->TableCenter().y);
  for (Node* part : std::initializer_list<Node*>{background_, fill_, frame_}) part->SetPosition(center);

  const Size bar = background_->GetBoundingBox().GetSize();
  number_->SetAnchor(onRight ? anchor::kTopRight : anchor::kTopLeft);
  // The number hangs from the bar's edge nearer the table and grows towards the table, whichever
  // side the bar is on.
  number_->SetPosition(center + Vec2(-side * bar.width / 2, bar.height / 2 - kNumberBelowTop));
  // Measured from the frame, which must already be in its new place.
  slot_->SetPosition(frame_->GetBoundingBox().Origin() + kSlotInFrame);
  cue_->SetPosition(SlotPoint(power_) + Vec2(0, kCueAboveSlot));
}

// Power 0 is the top of the slot and 1 the bottom: 0.25 gives a height of 244.5 out of 326.
Vec2 UniqueHitPercentPanel::SlotPoint(float power) const { return kSlotSize.At({0.5F, 1 - power}); }

void UniqueHitPercentPanel::SetHitCueId(int cueId, int skin) {
  cueId_ = cueId;
  cue_->SetPicture(addImgFile(JxTool::GetCueResFileName(cueId, skin)));
}

void UniqueHitPercentPanel::SetHitPercent(float power) {
  power_ = power;
  fill_->SetPercent(100 * power);
  cue_->SetPosition(SlotPoint(power) + Vec2(0, kCueAboveSlot));
  flushHitNum();
}

float UniqueHitPercentPanel::GetShowPercent(Vec2 point) const {
  // Power starts 70 points below the slot's top. A finger 163 points below that start gives 0.5,
  // and full power lies 70 points below the slot's bottom.
  const float start = slot_->GetBoundingBox().MaxY() + kCueAboveSlot - kDeadZone;
  return std::clamp((start - point.y) / kSlotSize.height, 0.0F, 1.0F);
}

void UniqueHitPercentPanel::SetLastHitPercent(bool show, float power) {
  lastShot_->SetVisible(show);
  // The mark is not a child of the slot, so the slot's own position has to be added.
  lastShot_->SetPosition(slot_->GetPosition() + SlotPoint(power));
}

void UniqueHitPercentPanel::flushHitNum() {
  const bool wanted = power_ > 0 && desk_->V_IsUserOnStep();
  // The fraction is cut off: a force of 80 at power 0.012 gives 0, and the number is then hidden.
  const int force = wanted ? static_cast<int>(UserDoc().GetUserCueConfig(cueId_).attributes.force * power_) : 0;
  number_->SetText(std::to_string(force));
  number_->SetVisible(force != 0);
}

void UniqueHitPercentPanel::RunActionToPercent(float target, float seconds) {
  // Half a second gives 10 steps, so a target of 0.8 rises by 0.08 each time. At least one step is
  // kept, which avoids dividing by zero for very short times.
  const float steps = std::max(std::trunc(seconds * kFillStepsPerSecond), 1.0F);
  // This also sets the current power back to 0.
  filling_ = {.target = target, .step = target / steps};
  CancelTimer(kFillTimer);
  Every(kFillTimer, 1.0F / kFillStepsPerSecond, [this] { RunActionTime(); });
}

void UniqueHitPercentPanel::RunActionTime() {
  filling_.current += filling_.step;
  // Within half a step, so that rounding adds none.
  const bool full = filling_.current >= filling_.target - filling_.step / 2;
  // The last step shows the exact target instead of the sum of the steps. With target 0.8 and step
  // 0.08 the limit is 0.76, reached on the tenth step.
  SetHitPercent(full ? filling_.target : filling_.current);
  if (full) CancelTimer(kFillTimer);
}

void UniqueHitPercentPanel::SetVisible(bool visible) {
  GameNodeEx::SetVisible(visible);
  // A hidden bar must not go on filling.
  if (!visible) CancelTimer(kFillTimer);
  flushHitNum();
}

// ---- Touches

bool UniqueHitPercentPanel::IsTouched(const Touch& touch) {
  // The margin is the total extra width, so half of it goes to each side.
  const Rect area = frame_->GetBoundingBox().Grown(PowerBarTouchMargin(desk_->IsSnooker()) / 2, 0);
  return IsVisible() && desk_->V_IsUserOnStep() && area.Contains(touch.location);
}

bool UniqueHitPercentPanel::TutorialAllowsPull() const {
  const DeskTeaching& teaching = desk_->Teaching();
  // Teaching mode with a basic stage of 0 means an advanced tutorial; in other cases the tutorial
  // puts no limit on pulling.
  const bool advancedTutorial = desk_->V_GetGameRealMode() == GameRealMode::Teaching && teaching.teachStage == 0;
  return !advancedTutorial || IsShotStage(teaching.seniorTeachStage);
}

// Asked again at every move and release, because the game can end while the finger is down.
bool UniqueHitPercentPanel::IsPulling() const {
  const CPoolBase* table = desk_->Rules().GetKqGameBase();
  return pulling_ && table && !table->IsGameEnd();
}

bool UniqueHitPercentPanel::OnTouchBegan(const Touch& touch) {
  pulling_ = TutorialAllowsPull() && IsTouched(touch);
  // The second test adds the condition of a running game. True is returned even when no pull
  // starts, so the later touch methods check for themselves.
  pulling_ = IsPulling();
  if (!pulling_) return true;
  Pull(touch);
  desk_->ShowWheels(false);
  desk_->I_EndTagerBallAction();
  return true;
}

void UniqueHitPercentPanel::OnTouchMoved(const Touch& touch) {
  if (IsPulling()) Pull(touch);
}

void UniqueHitPercentPanel::Pull(const Touch& touch) {
  // Goes through the desk so that the rules and the bar receive the power together.
  desk_->I_SetHitPercent(GetShowPercent(touch.location));
  desk_->I_ReflushCuePos();
}

void UniqueHitPercentPanel::OnTouchEnded(const Touch& /*touch*/) {
  if (!IsPulling()) return;
  pulling_ = false;
  desk_->I_StartTagerBallAction();
  // The table has a least power of its own, which a cue that is turned far down reads back as more than no shot.
  if (power_ > 0 && desk_->Rules().SafeGetHitPercent() > kLeastPower) {
    // A pull below 0.01 never gets here, since I_SetHitPercent shows it as 0 and leaves power_ at
    // 0.
    desk_->State().ReleaseCue();
  } else {
    CancelShot();
  }
  flushHitNum();
}

// Undoes what the start of the pull changed: the power returns to 0, the cue goes back and the
// wheels reappear.
void UniqueHitPercentPanel::CancelShot() {
  desk_->I_SetHitPercent(0);
  desk_->I_ReflushCuePos();
  desk_->ShowWheels(true);
  PushNotification("TEATCH_4");
}
