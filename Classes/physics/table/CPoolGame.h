/*
 * Ties the pool table's three roles together: it receives the events of its own balls, creates
 * tracks, and hosts the mechanisms of a stage. Mechanisms reach the table through `service_`,
 * which works through `placer_`, while `stage_` holds them and `mechanisms_` applies them.
 */
#pragma once

#include "physics/stage/BallPlacer.h"
#include "physics/table/Rack.h"
#include "physics/table/Table.h"

namespace KQBASE {

/// The pool table: 16 balls, four table types, and the mechanisms of the puzzle stages.
class CPoolGame final : public Table, public CPoolTrackCreatorEx {
 public:
  CPoolGame();

  CPoolBase* NewPool() const override { return new CPoolGame; }
  void InitPoolEx(float viewLength, float viewWidth, float viewRadius, int type) override;
  const void* _GetPoolInfo() const override { return &summary_; }

  void OnCollBall(int who, int whom, CDNumber speed) override;
  void OnCollBoundary(int ball, int cushion, CDNumber speed) override;
  void OnBallInHole(int ball, int pocket) override;
  void OnBallDropFloor(int ball) override;

  // CPoolGameRack.cpp
  void NewGame(int* seed) override;
  // False, with nothing moved, when a partial rack is asked for after the game has ended or with
  // more than one object ball left.
  bool ResetGameForEndLessMode(bool full, int* seed) override;

  // CPoolGameStage.cpp
  bool Next() override;
  bool SetMechanism(CPoolMechanism** list, unsigned count) override;
  const CPoolTrackCreator* GetTrackCreator() const override { return this; }
  CPoolMechanismHelperEx* GetPoolMechanismHelper() const override { return service_.get(); }

 private:
  // How the balls came to lie where they did when the game began.
  enum class Mode { Racked, Endless, Layout };

  // Private, so outside code can neither delete the table through this type nor create it as a
  // local variable.
  ~CPoolGame() override;

  // On a table of length 8 the foot spot is at x = 2, so baulk is everything up to x = -2.
  bool IsInBaulk(const Vector2& point) const override { return point.x <= -FootSpot().x; }
  bool IsInGroups(int ball, unsigned groups) const override;
  void GetBallFromHole(int ball) override;
  void ClearSummary() override { summary_ = {}; }
  void OnBallsRestored() override;
  void OnLayoutLoaded() override;
  TryRule HighestRule() const override { return TryRule::LowestFirst; }
  TryHitResult DoDirectCueHitInternal(CountingEvent& balls, const TryHitInfoForInput& input) const override;
  CPoolMechanismHelperEx* MechanismService() const override { return service_.get(); }

  Vector2 FootSpot() const { return {field_.length * kQuarter, kZero}; }
  RackSlots DrawSlots(int* seed) const { return GetRandomInitBallPos(FootSpot().x, field_.radius, seed); }
  // An entry of 0 in `order` is filled from the shuffled balls; any other names the ball for that
  // slot and is left out of the shuffle, so no ball is placed twice.
  void Rack(Mode mode, std::array<int, 15> order, int* seed);
  void RackAround(std::optional<int> survivor, int* seed);
  bool Overlaps(int ball, std::span<const Vector2> slots) const;

  void RunTracksAtRest();
  /// Whether a ball on a track hits another within so many steps.
  bool TestStageStopInternal(int steps);

  Mode mode_ = Mode::Racked;
  CPoolInfo summary_;
  BallPlacer placer_{field_, *this};
  // Must stay below `placer_`: members are initialised in order of declaration, and this one takes
  // its address.
  PoolRef<CPoolMechanismHelperEx> service_ = CPoolMechanismHelperEx::CreatePoolMechanismHelper(&placer_);
  CPoolStage stage_;
  MechanismChecks mechanisms_{field_, *this};
  CCollHelper contactsAtRest_{kPoolBallCount};
};

}  // namespace KQBASE
