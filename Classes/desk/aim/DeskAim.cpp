// The table view's aim: the cue arm and the guide.
#include "desk/aim/AimRules.h"
#include "desk/view/DeskLayer.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// How far from the cue ball a direction becomes an aim point. Any nearer, and float points would be coarser than a
// step of the fine-aim wheel.
constexpr float kAimReach = 100;
constexpr float kSegmentThickness = 32;
constexpr float kSegmentSqueeze = 0.3F;
constexpr float kShortestStretch = 16;

struct SegmentLook {
  const char* picture;
  Rect capInsets;
};

// A stroke under 16 points gets the small picture whichever slot it is in; beyond that the cushion
// legs, 1 and 2, have a look of their own.
SegmentLook LookOf(int segment, float length) {
  if (length < kShortestStretch) return {"AimCueLine_Small.png", {5, 8, 6, 20}};
  if (segment == 1 || segment == 2) return {"AimCueLine_Center.png", {9, 8, 12, 20}};
  return {"AimCueLine_First.png", {6, 8, 12, 20}};
}

}  // namespace

// The rules take the new point first, because the ghost ball's place, its colour, the arm and the
// guide are all read back from their trial. The arm turns before the guide is laid out, since the
// guide uses the arm's rotation.
void DeskLayer::I_SetAimerPos(Vec2 point, bool recompute) {
  rules_.SetAimerPos(point, recompute);
  const PoolBaseEx::AimTrial& trial = rules_.Aim();
  screen_.aim.ghostBall->SetPosition(assist_.path && !trial.aimPath.empty() ? trial.aimPath.back() : trial.aimPoint);
  screen_.aim.ghostBall->SetColor(MayHitFirst() ? color::kWhite : color::kRed);
  TurnArmToAim();
  I_UpdataAimLine();
}

// Aims again along the arm's present rotation, for when something other than the direction has
// changed. The sign flips because node rotation runs clockwise and the aim's radians
// anticlockwise.
void DeskLayer::I_SetAimerPos() {
  I_SetAimerPos(CueBallPoint() + Vec2::FromAngle(-ToRadians(screen_.cue.arm->GetRotation())) * kAimReach, true);
}

void DeskLayer::I_IncreaseAimer(float radians, bool recompute) {
  I_SetAimerPos(CueBallPoint() + Vec2::FromAngle(rules_.aimerRadians() + radians) * kAimReach, recompute);
}

// Decides the ghost ball's colour. In a puzzle a ball without a role may be hit, and the
// comparison relies on the order of `PuzzleBallType`. Rack modes and games without an opponent
// allow everything. Otherwise the right ball must be met, and outside snooker `CurHitBlackBall`
// has to agree as well.
bool DeskLayer::MayHitFirst() {
  if (mode_ == GameRealMode::Puzzle) {
    const auto role = puzzle_.roles.find(rules_.Aim().hitBallIndex);
    return role == puzzle_.roles.end() || role->second <= PuzzleBallType::Friend;
  }
  if (IsRackMode(mode_) || !V_IsVsMode()) return true;
  return rules_.CurHitBall() && (IsSnooker() || rules_.CurHitBlackBall());
}

void DeskLayer::TurnArmToAim() {
  // Stopping the arm now would lose the shot.
  if (state_.IsStriking()) return;
  // On the other side's turn the arm swings to the new direction; on the player's own it follows
  // at once.
  if (!V_IsUserOnStep()) return ArmStartRotation(I_GetCueRotateDegree(), false);
  // In the lesson's aim stage the arm's running actions are left alone.
  if (teaching_.teachStage != DeskTeaching::kAimStage) screen_.cue.arm->StopAllActions();
  screen_.cue.arm->SetRotation(I_GetCueRotateDegree());
}

// An aim of pi / 2, straight up, gives -90 degrees.
float DeskLayer::I_GetCueRotateDegree() { return -ToDegrees(rules_.aimerRadians()); }

// With `strike` the shot follows the turn, or comes at once if the turn is too small to be shown.
void DeskLayer::ArmStartRotation(float degrees, bool strike) {
  Node* arm = screen_.cue.arm;
  const float seconds = ArmTurnSeconds(arm->GetRotation(), degrees);
  // This also cancels a strike still waiting at the end of an earlier turn.
  arm->StopAllActions();
  if (seconds > 0) {
    arm->RunAction(
        act::Sequence(act::RotateTo(seconds, degrees), strike ? act::Call([this] { RunDoHit(); }) : nullptr));
    return;
  }
  arm->SetRotation(degrees);
  if (strike) RunDoHit();
}

void DeskLayer::I_setAimStatus(AimStatus status) {
  // The wish is stored before it may be reduced to plain, so `assist_.status` keeps it through
  // turns on which no help is shown.
  assist_.status = status;
  if (!V_IsUserOnStep() || V_InhibitBilateral()) status = AimStatus::Plain;
  assist_.path = status == AimStatus::PathAndContactLines || status == AimStatus::Path;
  assist_.contactLines = status == AimStatus::ContactLines || status == AimStatus::PathAndContactLines;
  // The rules must know about the cushion guide before the aim is computed again below.
  rules_.SetCushionGuide(assist_.path);
  I_SetAimerPos();
}

void DeskLayer::I_SetAimScale(unsigned percent) {
  assist_.lengthPercent = DampAimLength(percent);
  // With the arm hidden only the new length is kept, and the next aim uses it.
  if (screen_.cue.arm->IsVisible()) I_SetAimerPos();
}

void DeskLayer::I_UpdataAimLine() {
  const bool shown =
      V_IsUserOnStep() && state_.GetCurDeskState() == DeskStateType::Aiming && screen_.cue.arm->IsVisible();
  screen_.aim.ghostBall->SetVisible(shown);
  // All strokes are hidden first, because the loop below touches only those that have a value.
  for (NineSlice* segment : screen_.aim.segments) segment->SetVisible(false);
  if (!shown) return;

  const PoolBaseEx::AimTrial& trial = rules_.Aim();
  // A trial may have met no ball, so the index is raised to at least the cue ball's for the
  // lookup. The layout does not use the struck ball in that case.
  const AimScene scene{.cueBall = CueBallPoint(),
                       .struckBall = rules_.GetBallViewPos(std::max(trial.hitBallIndex, kCueBall)),
                       .ballRadius = rules_.GetBallRadius() * metrics_.scale,
                       .armRotation = screen_.cue.arm->GetRotation(),
                       .path = assist_.path,
                       .contactLines = assist_.contactLines,
                       .lengthPercent = assist_.lengthPercent};
  const AimSegments segments = LayOutAimGuide(trial, scene);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (!segments[i]) continue;
    SetAimLength(static_cast<int>(i), segments[i]->length);
    screen_.aim.segments[i]->Place({.at = segments[i]->start, .rotation = segments[i]->rotation, .visible = true});
  }
}

// A stroke is never stretched to less than 16 points; a shorter one is scaled down instead. A
// length of 8 gives a content width of 16 at a scale of 0.5.
void DeskLayer::SetAimLength(int segment, float length) {
  NineSlice* line = screen_.aim.segments.at(static_cast<std::size_t>(segment));
  const SegmentLook look = LookOf(segment, length);
  line->SetPicture(look.picture);
  line->SetCapInsets(look.capInsets);
  line->SetContentSize({std::max(length, kShortestStretch), kSegmentThickness});
  line->SetScale(std::min(length / kShortestStretch, 1.0F), kSegmentSqueeze);
}

void DeskLayer::I_ReflushCuePos() {
  const bool aiming = state_.GetCurDeskState() == DeskStateType::Aiming;
  screen_.cue.arm->SetVisible(aiming);
  // The place is set only while aiming, so a hidden arm keeps its last one.
  if (aiming) screen_.cue.arm->SetPosition(DrawnBackCuePoint());
}

Vec2 DeskLayer::DrawnBackCuePoint() const {
  // The cue moves back against the aim in proportion to the power: a hit value of 0.5 puts it 50
  // points behind the cue ball, and 0 puts it right at the ball.
  return CueBallPoint() - Vec2::FromAngle(rules_.aimerRadians()) * (rules_.SafeGetHitPercent() * kFullBackswing);
}
