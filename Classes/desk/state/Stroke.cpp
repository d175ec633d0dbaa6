// A shot, from the release of the cue until the balls rest.
#include "desk/controls/UniqueHitPercentPanel.h"
#include "desk/view/DeskLayer.h"
#include "desk/view/DeskSounds.h"
#include "engine/actions/Actions.h"
#include "framework/config/GameConfig.h"
#include "framework/config/Shortcuts.h"

using namespace engine;
using HERO_ZONE::HeroRunResult;

namespace {

constexpr float kBackswingSeconds = 0.6F;
constexpr float kPauseSeconds = 0.3F;
constexpr float kStrokeSeconds = 0.3F;
constexpr float kStrongPower = 0.5F;

struct ShotSoFar {
  bool cueBallHasTouched = false;
  bool nothingPotted = true;
};

// One template serves both games, as their infos share these field names. A 0 in firstContact or
// firstPocketed means none yet, so a cue ball that has met a cushion but no ball still counts as
// having touched.
ShotSoFar Summarise(const auto& info) {
  return {info.cueCushions != 0 || info.firstContact != 0, info.firstPocketed == 0};
}

ShotSoFar Summarise(const CPoolBase& table, bool snooker) {
  return snooker ? Summarise(*table.GetSnookerInfo()) : Summarise(*table.GetPoolInfo());
}

}  // namespace

void DeskInternalState::ReleaseCue() {
  // A cue ball that is placed but not committed has to be put down before the desk is asked for
  // the shot.
  if (Rules().GetVirCueOnTable()) {
    desk_.V_PutCueBallToDesk(true);
    desk_.I_EndMoveBallAction();
  }
  if (desk_.V_DoCueHit()) StartDoCueHit(kLocalSeat);
  // Reached also when the desk refuses the shot, so the touches go off in either case.
  desk_.Flags().touchEnabled = false;
  desk_.I_RestoreTouchNode();
}

void DeskInternalState::StartDoCueHit(std::int64_t seat) {
  desk_.I_EndTagerBallAction();
  desk_.Flags().touchEnabled = false;
  desk_.I_RestoreTouchNode();
  Rules().RefreshAimerRadians();
  const bool byUser = desk_.V_IsUserOnStep();
  if (byUser) desk_.I_IncreaseAimer(0, true);
  // Set before any animation begins, because IsStriking must hold until DoCueHit clears it.
  strikingSeat_ = seat;
  // The user's stroke starts at once. For anyone else's shot the arm is first turned to the aim,
  // and the stroke is not started here.
  if (byUser) {
    RunHitAction();
  } else {
    desk_.ArmStartRotation(desk_.I_GetCueRotateDegree(), true);
  }
}

void DeskInternalState::RunHitAction() {
  Node* arm = desk_.Screen().cue.arm;
  UniqueHitPercentPanel* powerBar = desk_.Screen().panels.powerBar;
  const Vec2 ball = desk_.CueBallPoint();
  const Vec2 drawnBack = desk_.DrawnBackCuePoint();
  // Stops earlier movements of the arm, so that they do not compete with this stroke.
  arm->StopAllActions();
  powerBar->SetLastHitPercent(false, 0);

  // The user has drawn the cue back already.
  ActionRef backswing;
  if (desk_.V_IsUserOnStep()) {
    arm->SetPosition(drawnBack);
  } else {
    arm->SetPosition(ball);
    backswing = act::Sequence(act::MoveTo(kBackswingSeconds, drawnBack), act::Delay(kPauseSeconds));
    powerBar->RunActionToPercent(Rules().SafeGetHitPercent(), kBackswingSeconds);
  }
  // The user's backswing stays empty, so contact comes after 0.3 seconds. For others it comes
  // after 0.6 + 0.3 + 0.3 = 1.2 seconds.
  arm->RunAction(act::Sequence(backswing, act::Ease(ease::SineIn, act::MoveTo(kStrokeSeconds, ball)),
                               act::Call([this] { DoCueHit(); })));
}

void DeskInternalState::DoCueHit() {
  strikingSeat_.reset();
  // The other desks have applied their shot before the stroke.
  if (desk_.GetName() == "CpGameDesk") {
    Rules().SaveLastHitNode(nullptr);
    Rules().DoCueHitSp(PoolBaseEx::kLocalSeat);
  }
  // The limit itself is weak: 0.5 plays the weak sound, and anything above it the strong one.
  PlaySound(Rules().SafeGetHitPercent() > kStrongPower ? desk_sound::kStrongStroke : desk_sound::kWeakStroke);
  // Has to follow the strike, since the state is worked out from the table. Update begins to
  // follow the balls only once Running is stored.
  ChangeDeskState();
}

// Goes by the stored state: a shot that is applied before its stroke must wait for the cue.
void DeskInternalState::Update() {
  if (state_ != DeskStateType::Running) {
    // The mechanisms keep moving.
    if (desk_.V_GetGameRealMode() == GameRealMode::Puzzle) Rules().BallNext();
    return;
  }
  const HeroRunResult result = Rules().BallNext();
  // An idle step brings no sounds, no pots and no ruling.
  if (result == HeroRunResult::Idle) return;
  PlayContactSounds();
  // Must come before the ruling: this is what sends a scratched cue ball into the strip, and
  // FinishShot asks IsCueBallDropping to decide whether the state may change at once.
  ReportPottedBalls();
  desk_.MoveShotParticles(Summarise(Table(), desk_.IsSnooker()).cueBallHasTouched);
  if (Table().IsStopped() || result != HeroRunResult::Moving) {
    desk_.StopShotParticles();
    RuleOnShot();
  }
}

void DeskInternalState::PlayContactSounds() const {
  float ball = 0, cushion = 0, bed = 0;
  int pocketed = 0;
  Table().GetSoundInfoEx(&ball, &cushion, &pocketed, &bed);
  // Each kind of contact sounds at most once per step, however many there were. Only the ball
  // contact has a gain that follows its strength.
  if (ball > 0) GameConfig::getInstance()->PlayEffectEx(desk_sound::kBall, desk_sound::BallContactGain(ball));
  if (cushion > 0) PlaySound(desk_sound::kCushion);
  if (pocketed > 0) PlaySound(desk_sound::kPocket);
}

void DeskInternalState::ReportPottedBalls() {
  int counts[kPocketCount] = {};
  Table().GetHoleBallInfo(counts, kPocketCount);
  for (int pocket = 0; pocket < kPocketCount; ++pocket) {
    if (counts[pocket] == 0) continue;
    // An index below kCueBall is taken as the cue ball.
    const int ball = std::max(Table().GetHoleBallRecentIndex(pocket), kCueBall);
    // In practice every ball but the cue ball is a target. Elsewhere the rules decide, and they
    // are also told whether the shot has potted anything yet.
    const bool isTarget = desk_.V_GetGameRealMode() == GameRealMode::Practice
                              ? ball != kCueBall
                              : Rules().IsTarget(ball, Summarise(Table(), desk_.IsSnooker()).nothingPotted);
    desk_.BallToHole(Rules().IsFirstCue(), isTarget, pocket, ball);
  }
}

void DeskInternalState::RuleOnShot() {
  // Asked before the snooker test, so a champion stage is ruled by CpStepRule whatever table it is
  // played on.
  if (IsChampionMode(desk_.V_GetGameRealMode())) {
    CpStepRule();
  } else if (desk_.IsSnooker()) {
    SkqStepRule();
  } else {
    KqStepRule();
  }
}
