#pragma once

#include <optional>
#include <span>
#include <utility>

#include "physics/CPoolBase.h"
#include "physics/step/CountingEvent.h"
#include "physics/step/Stepper.h"
#include "physics/table/PoolHitParams.h"

namespace KQBASE {

/// The body that the pool and the snooker table share. It is the sink of its own shots.
class Table : public CPoolBase, public CountingEvent {
 public:
  // Table.cpp: the game and the balls.
  void Delete() final { delete this; }
  void InitPool(float viewLength, float viewWidth, float viewRadius) final;
  void EndGame() final { isGameEnded_ = true; }
  bool IsGameEnd() const final { return isGameEnded_; }
  bool IsStopped() const final { return IsShotOver(); }
  bool IsCueBallInHand() const final;
  bool IsCueBallReady() const final;
  void Reset() final;
  int GetBallCount() const final { return Balls().size(); }
  ViewPosition* GetBallPos(int ball, ViewPosition* out) const final;
  void GetBallWPos(int ball, float (*out)[4][4]) const final;
  void SetBallPos(int ball, float x, float y) final;
  void SetBallStatus(int ball, int inPocket) final;
  bool IsBallOnPool(int ball) const final { return Balls().Has(ball) && balls_[ball].IsOnPool(); }
  bool SetBallStatic(int ball, bool on) final;
  bool IsBallStatic(int ball) const final { return Balls().Has(ball) && balls_[ball].isFixed; }
  bool IsBallPosValid(int ball) const final;
  bool IsCuePosValid(int anywhere) const final;
  void GetBallOut(OutBallInfo info) override;
  bool IsHasException() const final;
  void FixException() final;
  int GetHoleCount() const final { return kPocketCount; }
  bool GetHoleInfo(int pocket, HoleInfo* info) const final;
  bool GetBoundaryInfo(int cushion, BoundaryInfo* info) const final;
  bool GetBoundaryInfoEx(int cushion, BoundaryInfoEx* info) const final;

  // TableCue.cpp: setting up and striking.
  void GetAimerPos(ViewPosition* out) const final;
  void SetAimerPos(float x, float y) final;
  void InitCueHit() final;
  float GetHitPercent() const final { return GetFloat(cue_.GetHitPercentInternal()); }
  void SetHitPercent(float power) final { cue_.SetHitPercent(power); }
  void InitHitPercent() final { cue_.phase = PoolHitParams::kInitialPhase; }
  bool NextHitPercent() final;
  bool SetHitPoint(float a, float b) final;
  void GetHitPoint(float* a, float* b) const final;
  bool SetUpperAngle(float elevation) final;
  float GetUpperAngle() const final { return GetFloat(cue_.elevation); }
  bool DoCueHit(float power) final;
  bool DoCueHitSp(const HitParamSp* sp) final;

  // TablePrediction.cpp: copies for searches elsewhere.
  /// Null when the table has mechanisms.
  Table* CopyForSearch() const;
  void TakeBallsAndCue(const Table& copy) { CopyPoolDataInternal(copy); }

  // TableShot.cpp: running a shot and what it leaves to tell.
  bool Next() override;
  void GetSoundInfo(int* ballContacts, int* cushionContacts, int* pocketed) const final;
  void GetSoundInfoEx(float* ball, float* cushion, int* pocketed, float* bed) const final;
  int GetFloorBallInfo() const final { return step_.floorCount; }
  void GetHoleBallInfo(int* destination, unsigned count) const final;
  int GetHoleBallRecentIndex(int pocket) const final;
  int GetBallInHoleCount(int pocket) const final;
  int GetBallInWhichHole(int ball) const final;
  int GetLastHoleBalls(char* buffer, int length) const final;

  void OnCollBall(int who, int whom, CDNumber speed) override;
  void OnCollBoundary(int ball, int cushion, CDNumber speed) override;
  void OnCollSlate(int ball, CDNumber speed) final;
  void OnBallInHole(int ball, int pocket) override;
  void OnBallDropFloor(int ball) override;
  void PreMoveBall(int ball, CDNumber dt) final;

  // TableBytes.cpp: the records that peers exchange and stage files keep.
  unsigned PackageBalls(void* destination, unsigned length) const final;
  bool RestoreBalls(const void* source, unsigned length) final;
  unsigned PackageHitParams(void* destination, unsigned length) const final;
  bool RestoreHitParams(const void* source, unsigned length) final;
  unsigned SaveBalls(void* destination, unsigned length) const final;
  bool LoadBalls(const void* source, unsigned length, int* seed) final;

  // TablePrediction.cpp
  void TryDirectCueHit(TryHitInfo* info, float power) const final;
  void TryDirectCueHitSp(TryHitInfo* info, const HitParamSp* sp) const final;
  void TryDirectCueHitEx(TryHitInfoEx* info, float power) const final;
  void TryDirectCueHitExSp(TryHitInfoEx* info, const HitParamSp* sp) const final;
  void* TryFirstColl(TryCollData* data, float power) const final;
  void* TryFirstCollSp(TryCollData* data, const HitParamSp* sp) const final;
  bool TryNextColl(void* handle, TryCollData* data) const final;
  void TryEndColl(void* handle) const final;

 protected:
  Table(int ballCount, const Playfield& unsized);
  virtual ~Table() = default;

  /// Whether the cue ball may start a game from here.
  virtual bool IsInBaulk(const Vector2& point) const = 0;
  /// Whether an object ball belongs to one of the `OutBallInfo` groups.
  virtual bool IsInGroups(int ball, unsigned groups) const = 0;
  /// Puts a ball back on the table, on or near its spot.
  virtual void GetBallFromHole(int ball) = 0;
  virtual void ClearSummary() = 0;
  virtual void OnBallsRestored() = 0;
  virtual void OnLayoutLoaded() {}

  virtual TryRule HighestRule() const = 0;
  /// Plays and judges the shot that has just been struck on `balls`.
  virtual TryHitResult DoDirectCueHitInternal(CountingEvent& balls, const TryHitInfoForInput& input) const = 0;
  /// Null on a table that cannot have mechanisms.
  virtual CPoolMechanismHelperEx* MechanismService() const { return nullptr; }

  /// Clears what a new rack does not keep, and puts the cue ball at the centre.
  void BeginRack();
  /// Makes the balls, which lie in their places, ready for play, with the cue ball in hand.
  void FinishRack(int* seed);
  void PlaceBall(int ball, const Vector2& point) { balls_[ball].position = field_.OnCloth(point); }
  Vector2 PointOf(int ball) const { return balls_[ball].position.xy(); }
  /// The first other ball on the table that this one overlaps.
  std::optional<int> GetOverlappedBallIndex(int ball) const;

  /// Enters a cushion contact in the fields that both kinds of summary have.
  void SummariseCushion(auto& summary, int ball) {
    const bool isAfterContact = summary.firstContact != 0;
    if (ball == kCueBall) summary.cueCushions |= isAfterContact ? kCueCushionAfterContact : kCueCushionBeforeContact;
    if (isAfterContact && !std::exchange(balls_[ball].hasMetCushion, true)) ++summary.cushionBallCount;
  }

  Playfield field_;
  std::array<CPoolBall, kMaxBallCount> balls_;
  bool isGameEnded_ = true;

 private:
  // What happened in the last step that moved balls.
  struct StepReport {
    int ballContacts = 0;
    int cushionContacts = 0;
    int floorCount = 0;
    std::array<int, kPocketCount> pocketCounts{};
    CDNumber strongestBall;
    CDNumber strongestCushion;
    CDNumber strongestBed;

    int PocketedCount() const;
  };

  std::span<CPoolBall> OwnBalls() { return std::span(balls_).first(GetBallCount()); }
  std::span<const CPoolBall> OwnBalls() const { return std::span(balls_).first(GetBallCount()); }

  void ReturnPocketedBalls(unsigned groups);
  void ReturnFloorBalls();
  void ClearForLayout();

  bool CanPredict(TryRule rule) const;
  std::optional<BallCopies> PreTryInit(const HitParamSp* sp) const;
  TryHitResult TryDirectCueHitInternal(BallCopies& copies, const TryHitInfoForInput& input) const;
  TryHitResult TryOnPrivateTable(Table& table, const TryHitInfoForInput& input, const HitParamSp* sp) const;
  TryHitResult StrikeAndJudge(const TryHitInfoForInput& input, const HitParamSp* sp);
  bool HasMechanisms() const { return GetPoolStage() && GetPoolStage()->GetMechanismCount() > 0; }
  void CopyPoolTypeInternal(const Table& other) { field_ = other.field_; }
  void CopyPoolDataInternal(const Table& other);

  PoolHitParams cue_;
  Stepper stepper_;
  StepReport step_;
  CBallSet pocketedInShot_;
  std::array<int, kPocketCount> lastBallInPocket_;
};

}  // namespace KQBASE
