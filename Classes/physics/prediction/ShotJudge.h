#pragma once

#include "physics/PredictionRecords.h"
#include "physics/field/Playfield.h"
#include "physics/step/CountingEvent.h"

namespace KQBASE {

/// No real shot comes near this many steps, some 18 minutes. It ends the prediction of balls that never come to rest.
inline constexpr int kMaxPredictedSteps = 1 << 16;

/// A sink that passes every event on to the one that owns the balls: light copies or a private table.
class CCollEventMethod2 : public CCollEvent {
 public:
  void OnCollBall(int who, int whom, CDNumber speed) override { owner_.OnCollBall(who, whom, speed); }
  void OnCollBoundary(int ball, int cushion, CDNumber speed) override { owner_.OnCollBoundary(ball, cushion, speed); }
  void OnCollSlate(int ball, CDNumber speed) final { owner_.OnCollSlate(ball, speed); }
  void OnBallInHole(int ball, int pocket) override { owner_.OnBallInHole(ball, pocket); }
  void OnBallStop(int ball) final { owner_.OnBallStop(ball); }
  void OnBallDropFloor(int ball) override { owner_.OnBallDropFloor(ball); }
  void PreMoveBall(int ball, CDNumber dt) final { owner_.PreMoveBall(ball, dt); }
  void DecreaseMovingBall() final { owner_.DecreaseMovingBall(); }

 protected:
  explicit CCollEventMethod2(CountingEvent& owner) : CCollEvent(owner.Balls()), owner_(owner) {
    SetPoolStage(owner.GetPoolStage());
  }
  ~CCollEventMethod2() = default;

  CountingEvent& owner_;
};

/// Plays a shot that has just been struck, and judges it. The rules of the game are the subclass's.
class CCollEventForTryBase : public CCollEventMethod2 {
 public:
  TryHitResult EventDoDirectCueHitInternal(const Playfield& field);

  void OnCollBall(int who, int whom, CDNumber speed) final;
  void OnCollBoundary(int ball, int cushion, CDNumber speed) final;
  void OnBallInHole(int ball, int pocket) final;
  void OnBallDropFloor(int ball) final;

 protected:
  enum class Pot { Foul, Ignored, Legal };

  CCollEventForTryBase(CountingEvent& owner, const TryHitInfoForInput& input);
  ~CCollEventForTryBase() = default;

  virtual bool MayHitFirst(int ball) const = 0;
  /// For an object ball that has just left the table.
  virtual Pot JudgePot(int ball) const = 0;

  TryRule Rule() const { return input_.rule; }
  int FirstContact() const { return result_.firstContact; }
  /// Whether a legal ball has been pocketed already, as the target or instead of it.
  bool IsHasTargetBallInHole() const { return isTargetReached_ || miss_.has_value(); }

 private:
  // The steps that are left. They count down only once the budget has started.
  class Budget {
   public:
    explicit Budget(std::int16_t steps) : steps_(steps), isLimited_(steps != kUnlimitedSteps) {}

    void Start(unsigned cutPercent);
    // False when there is no step left to take.
    bool Spend();

   private:
    std::uint16_t steps_;
    bool isLimited_;
    bool isCounting_ = false;
  };

  bool IsDecided() const { return isFoul_ || (isTargetReached_ && !input_.continueAfterSuccess); }
  bool CountDownStageTest();
  void BeginStageTest();
  void CheckTarget(int ball, int pocket);
  TryVerdict Verdict() const;

  TryHitInfoForInput input_;
  TryHitResult result_;
  Budget budget_;
  int cushionsToIgnore_;
  std::optional<int> stageTestSteps_;
  bool isFoul_ = false;
  bool isTargetReached_ = false;
  std::optional<TryVerdict> miss_;
};

/// Judges by the rules of 8-ball.
class CCollEventForTry final : public CCollEventForTryBase {
 public:
  CCollEventForTry(CountingEvent& owner, const TryHitInfoForInput& input) : CCollEventForTryBase(owner, input) {}

 private:
  bool MayHitFirst(int ball) const override;
  Pot JudgePot(int ball) const override;

  bool PlaysForGroups() const;
  bool IsShootersBall(int ball) const;
  /// Whether the shooter has balls to pocket before the black.
  bool IsTargetExist() const;
};

/// Judges by the rules of snooker.
class CCollEventForSnookerTry final : public CCollEventForTryBase {
 public:
  /// `targetColour` is the colour that is on, or -1.
  CCollEventForSnookerTry(CountingEvent& owner, const TryHitInfoForInput& input, int targetColour)
      : CCollEventForTryBase(owner, input), targetColour_(targetColour) {}

 private:
  bool MayHitFirst(int ball) const override;
  Pot JudgePot(int ball) const override { return MayPot(ball) ? Pot::Legal : Pot::Foul; }
  bool MayPot(int ball) const;

  int targetColour_;
};

}  // namespace KQBASE
