#pragma once

#include <cstdint>
#include <optional>

#include "desk/controls/TeachStages.h"
#include "desk/state/BallDragger.h"
#include "desk/view/DeskTypes.h"
#include "engine/input/Touch.h"

class CPoolBase;
class DeskLayer;
class PoolBaseEx;

// Each tutorial copies its stage here. Some stages shut the table's touches out, others report an aim.
struct TeachGates {
  std::uint8_t teachStageGate = 0;
  std::uint8_t lowCueGate = static_cast<std::uint8_t>(LowCueStage::None);
  std::uint8_t highCueGate = static_cast<std::uint8_t>(HighCueStage::None);
  std::uint8_t angelGate = static_cast<std::uint8_t>(AngelStage::None);

  bool ShutsOutPress() const;
  bool ShutsOutDrag() const;
};

// The state machine of a table view: ball in hand, aiming, the stroke, the running balls and the ruling on the shot.
// Points are the view's.
class DeskInternalState {
 public:
  static constexpr int kLocalSeat = -1;

  explicit DeskInternalState(DeskLayer& desk) : desk_(desk), dragger_(desk) {}

  // ---- States

  // Worked out from the table. From a shot's strike on it says Running, although the cue may still be on its way.
  DeskStateType GetCurDeskState() const;
  // The state last entered.
  DeskStateType GetStoredState() const { return state_; }
  void SetStoredState(DeskStateType state) { state_ = state; }
  // Enters the table's present state, also when it is the stored one.
  void ChangeDeskState();
  // Opens the gates and starts over.
  void InitDeskState();
  bool AwaitsPocketCall() const;
  TeachGates& Gates() { return gates_; }

  // ---- Ball in hand

  // Back to the default spot. Both return whether the ball may stay there, and do nothing unless it is in hand.
  bool RestoreHandPos();
  bool ReflushHandState(engine::Vec2 point);
  // The ball sits above and to the left of the finger.
  static engine::Vec2 HandPosToBallPos(engine::Vec2 finger);
  // Where a new turn aims at first.
  engine::Vec2 getAimPosWithCuePos(engine::Vec2 cueBall, bool justPlaced) const;

  // ---- Touches that no panel owns

  void OnTouchBegan(const engine::Touch& touch);
  void OnTouchMoved(const engine::Touch& touch);
  void OnTouchEnded(const engine::Touch& touch);

  // ---- The shot

  // The user lets go of the power bar or the cue: commits a placed cue ball and, if the desk agrees, starts the stroke.
  void ReleaseCue();
  void StartDoCueHit(std::int64_t seat);
  // From StartDoCueHit until the cue meets the ball.
  bool IsStriking() const { return strikingSeat_.has_value(); }
  void RunHitAction();
  // The cue meets the ball.
  void DoCueHit();
  // One frame: one step of the table while the balls run, and the ruling when they stop.
  void Update();
  void KqStepRule();
  void SkqStepRule();
  void CpStepRule();

 private:
  enum class DragMode : std::uint8_t { Undecided, Pull, Rotate };
  struct AimDrag {
    engine::Vec2 from;  // follows the finger
    engine::Vec2 aim;   // from the cue ball, when the drag began
    double beganAt = 0;
    DragMode mode = DragMode::Undecided;
  };
  // As things stood when the balls set off.
  struct ShotStart {
    std::int64_t score = 0;
    int whoIsSingle = -1;
    bool byUser = false;
  };

  PoolBaseEx& Rules() const;
  CPoolBase& Table() const;

  void ReflushState();
  void LeaveState(DeskStateType state);
  void EnterState(DeskStateType state);
  void EnterBallInHand();
  void EnterAiming();
  void EnterRunning();
  engine::Vec2 ClampToPlacementArea(engine::Vec2 point, bool anywhere) const;

  void PressWhileAiming(engine::Vec2 point);
  void DragAim(const engine::Touch& touch);
  // Negative points push it forward again.
  void PullCue(float points);
  void RotateAim(engine::Vec2 from, engine::Vec2 to);
  void ReportTaughtAim() const;
  void PutDown(engine::Vec2 finger);
  void ReleaseAim(const engine::Touch& touch);

  void PlayContactSounds() const;
  void ReportPottedBalls();
  void RuleOnShot();
  void JudgePractice();
  bool AnyObjectBallLeft() const;
  void AnnounceTurn(const char* otherwiseKey);
  void AnnounceFoul();
  void Rerack();
  void RestorePottedBalls(bool rollIn);
  void QueueScoreChange();
  void QueueFeats();
  void RewardPot(bool gameOver);
  void RecordWinner();
  void AnnounceChampionResult();
  void AnnounceResult();
  void NoticeGroups();
  void FinishShot(bool gameOver);

  DeskLayer& desk_;
  DeskStateType state_ = DeskStateType::NotInGame;
  std::optional<std::int64_t> strikingSeat_;
  std::optional<AimDrag> drag_;
  TeachGates gates_;
  BallDragger dragger_;
  ShotStart shotStart_;
};
