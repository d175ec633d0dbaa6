// What a finger on the table does: places the cue ball, aims, and with free hit pulls the cue.
#include "desk/aim/AimRules.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "desk/screen/ByLayout.h"
#include "desk/view/DeskLayer.h"
#include "engine/scene/Director.h"
#include "framework/config/GameConfig.h"

using namespace engine;

namespace {

constexpr Size kPickUpArea{100, 100};
constexpr float kLeastDrag = 2;
constexpr float kWidestPullAngle = ToRadians(40);
constexpr float kTapSlack = 5;
constexpr double kLongestTapSeconds = 2;
// The aim turns faster over open cloth than over a ball.
constexpr float kOpenTurnGain = 2;
constexpr float kOnBallTurnGain = 1 / 2.3F;

constexpr std::uint8_t kAngelGreeting = 221;
constexpr std::uint8_t kAngelAiming = 222;
constexpr std::uint8_t kHighCueAiming = 205;
constexpr auto kHighCueFineAim = static_cast<std::uint8_t>(HighCueStage::FineAim);

// Both ends are included. T is deduced from the value alone, which lets an 8-bit gate be compared
// with plain int literals.
template <class T>
constexpr bool IsBetween(T value, std::type_identity_t<T> least, std::type_identity_t<T> most) {
  return value >= least && value <= most;
}

// On a 960 by 640 frame the scale is 1, and a pull of kFullBackswing points adds a power of 1. On
// a frame twice that size, half the points are enough. The smaller of the two ratios counts.
float PowerPerPulledPoint() {
  const Size frame = Director::Get().GetFrameSize();
  return std::min(frame.width / 960, frame.height / 640) / kFullBackswing;
}

}  // namespace

bool TeachGates::ShutsOutPress() const {
  const bool lowCue = IsBetween(lowCueGate, 101, 102) || IsBetween(lowCueGate, 106, 108);
  const bool highCue =
      IsBetween(highCueGate, 201, 211) && highCueGate != kHighCueAiming && highCueGate != kHighCueFineAim;
  return lowCue || highCue || IsBetween(angelGate, 223, 229);
}

// Stages 103 and 104 still let a press through but no drag.
bool TeachGates::ShutsOutDrag() const { return ShutsOutPress() || IsBetween(lowCueGate, 103, 104); }

bool DeskInternalState::AwaitsPocketCall() const { return Rules().GetSpecHole() == MPLOGIC_JKQ::kCallPending; }

void DeskInternalState::OnTouchBegan(const Touch& touch) {
  if (gates_.ShutsOutPress()) return;
  if (gates_.angelGate == kAngelGreeting) PushNotification("SeniorTeachAngelMsg_1");
  // The gate is asked a second time because a listener to the notification may have moved the
  // stage on, for example into 223 to 229.
  if (gates_.ShutsOutPress() || dragger_.MoveBallBegan(touch.location)) return;
  drag_.reset();
  const DeskStateType state = GetCurDeskState();
  if (state == DeskStateType::BallInHand) {
    ReflushHandState(HandPosToBallPos(touch.location));
  } else if (state == DeskStateType::Aiming && desk_.V_IsUserOnStep()) {
    PressWhileAiming(touch.location);
  }
}

void DeskInternalState::PressWhileAiming(Vec2 point) {
  // A placed ball can be picked up again only until it is committed. This comes before the pocket
  // call is checked, so a pending call stops aiming but not picking up.
  if (Rules().GetVirCueOnTable() && Rect::Around(desk_.CueBallPoint(), kPickUpArea).Contains(point)) {
    if (desk_.V_GetCueBallFromDesk()) ChangeDeskState();
    return;
  }
  if (AwaitsPocketCall()) return;
  // The aim is kept as a vector from the cue ball, so that DragAim can compare it with the
  // direction of the finger.
  drag_ = {
      .from = point, .aim = Rules().GetAimerPos(true) - desk_.CueBallPoint(), .beganAt = Director::Get().GetTime()};
  desk_.I_ReflushCuePos();
  desk_.I_SetAimerPos();
  desk_.ShowWheels(true);
  desk_.I_HitPercentPanel(true);
}

void DeskInternalState::OnTouchMoved(const Touch& touch) {
  if (gates_.ShutsOutDrag() || dragger_.MoveBallMoved(touch.location)) return;
  const DeskStateType state = GetCurDeskState();
  if (state == DeskStateType::BallInHand) {
    // Without drag_ the move is ignored: a press that picked up the cue ball, or met a pending
    // pocket call, has started no aim.
    ReflushHandState(HandPosToBallPos(touch.location));
  } else if (state == DeskStateType::Aiming && drag_ && !AwaitsPocketCall()) {
    DragAim(touch);
  }
}

void DeskInternalState::DragAim(const Touch& touch) {
  // Points against the finger's movement, so its angle to the aim is small when the finger moves
  // away from the target, as in drawing a cue back.
  const Vec2 back = drag_->from - touch.location;
  // Returns before from is updated, so slow movement adds up until it reaches 2 points.
  if (back.Length() < kLeastDrag) return;
  const float angleToAim = std::abs(SignedAngle(back, drag_->aim));
  // Decided once, by the first movement that is long enough, and kept until the finger lifts. With
  // the aim to the right, a move to the left gives 0 degrees and pulls if free hit is on; a move
  // straight up gives 90, more than 40, and rotates.
  if (drag_->mode == DragMode::Undecided) {
    const bool pulls = GameConfig::getInstance()->IsFreeHit() && angleToAim <= kWidestPullAngle;
    drag_->mode = pulls ? DragMode::Pull : DragMode::Rotate;
    if (pulls) desk_.ShowWheels(false);
  }
  const Vec2 from = std::exchange(drag_->from, touch.location);
  if (drag_->mode == DragMode::Pull) {
    // Beyond 90 degrees the finger moves towards the target, and the power goes down again.
    PullCue(from.DistanceTo(touch.location) * (angleToAim > ToRadians(90) ? -1.0F : 1.0F));
  } else {
    RotateAim(from, touch.location);
  }
}

void DeskInternalState::PullCue(float points) {
  desk_.I_SetHitPercent(Rules().SafeGetHitPercent() + points * PowerPerPulledPoint());
  desk_.I_ReflushCuePos();
}

void DeskInternalState::RotateAim(Vec2 from, Vec2 to) {
  const Vec2 cueBall = desk_.CueBallPoint();
  // If the finger sweeps 10 degrees around the cue ball, the aim turns 20 over open cloth but only
  // about 4.3 while it meets a ball, before the speed setting is applied.
  const float gain = Rules().Aim().hitBallIndex == PoolBaseEx::kNoBall ? kOpenTurnGain : kOnBallTurnGain;
  const float speed = CueSpeedFactor(GameConfig::getInstance()->getiCueSpeed());
  desk_.I_IncreaseAimer(SignedAngle(from - cueBall, to - cueBall) * gain * speed, true);
  // Comes after the aimer has turned, because the lessons are checked against the arm's rotation.
  ReportTaughtAim();
}

void DeskInternalState::ReportTaughtAim() const {
  const bool tall = IsTallLayout();
  const struct {
    bool taught;
    float least, most;
    const char* notification;
  } lessons[] = {
      {gates_.teachStageGate == DeskTeaching::kAimStage, -15, -14.8F, "TEATCH_3"},
      {gates_.highCueGate == kHighCueAiming, -93, -88, "SeniorTeachHighCueMsg_2"},
      {gates_.angelGate == kAngelAiming, -5, 5, "SeniorTeachAngelMsg_2"},
      {gates_.highCueGate == kHighCueFineAim, tall ? 45.5F : 91.7F, tall ? 45.99F : 92.5F, "SeniorTeachHighCueMsg_7"},
  };
  const float rotation = desk_.Screen().cue.arm->GetRotation();
  for (const auto& lesson : lessons) {
    // Sent again for every turn that ends within the range, for as long as the gate stays at that
    // stage.
    if (lesson.taught && IsBetween(rotation, lesson.least, lesson.most)) PushNotification(lesson.notification);
  }
}

void DeskInternalState::OnTouchEnded(const Touch& touch) {
  if (dragger_.MoveBallEnded()) return;
  const DeskStateType state = GetCurDeskState();
  if (state == DeskStateType::BallInHand) {
    PutDown(touch.location);
  } else if (state == DeskStateType::Aiming) {
    if (drag_ && !AwaitsPocketCall()) ReleaseAim(touch);
    drag_.reset();
  }
}

void DeskInternalState::PutDown(Vec2 finger) {
  // On a forbidden spot the ball goes back to the default one and stays in hand. Otherwise the
  // state changes only if the desk accepts the ball.
  if (!ReflushHandState(HandPosToBallPos(finger))) {
    RestoreHandPos();
  } else if (desk_.V_PutCueBallToDesk(false)) {
    ChangeDeskState();
  }
}

void DeskInternalState::ReleaseAim(const Touch& touch) {
  if (drag_->mode != DragMode::Pull) {
    // Only the start and end points count, so a rotation that returns to within 5 points of its
    // start, in under 2 seconds, is still a tap and aims at that point.
    const bool stayed = drag_->mode == DragMode::Undecided || touch.start.DistanceTo(touch.location) < kTapSlack;
    const bool brief = Director::Get().GetTime() - drag_->beganAt < kLongestTapSeconds;
    if (stayed && brief) desk_.I_SetAimerPos(touch.location, true);
  } else if (Rules().SafeGetHitPercent() > UniqueHitPercentPanel::kLeastPower) {
    ReleaseCue();
  } else {
    // Too weak a pull cancels the shot: the cue goes back, and the wheels that DragAim hid return.
    desk_.I_SetHitPercent(0);
    desk_.I_ReflushCuePos();
    desk_.ShowWheels(true);
  }
}
