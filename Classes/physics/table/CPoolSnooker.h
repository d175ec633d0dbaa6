#pragma once

#include "physics/field/SnookerField.h"
#include "physics/table/Table.h"

namespace KQBASE {

/// The snooker table: 22 balls, one shape, and no mechanisms.
class CPoolSnooker final : public Table {
 public:
  CPoolSnooker() : Table(kSnookerBallCount, UnsizedSnookerField()) {}

  CPoolBase* NewPool() const override { return new CPoolSnooker; }
  void InitPoolEx(float viewLength, float viewWidth, float viewRadius, int type) override;
  void NewGame(int* seed) override;
  void GetBallOut(OutBallInfo info) override;
  const void* _GetPoolInfo() const override { return &summary_; }
  bool ResetGameForEndLessMode(bool /*full*/, int* /*seed*/) override { return false; }
  const CPoolTrackCreator* GetTrackCreator() const override { return nullptr; }
  bool SetMechanism(CPoolMechanism** /*list*/, unsigned /*count*/) override { return false; }

  /// The lowest colour on the table, or -1. With `redsFirst`, also -1 while a red or the cue ball is on the table.
  int GetMinColorBallIndex(bool redsFirst) const;

  void OnCollBall(int who, int whom, CDNumber speed) override;
  void OnCollBoundary(int ball, int cushion, CDNumber speed) override;
  void OnBallInHole(int ball, int pocket) override;

 private:
  ~CPoolSnooker() override = default;

  bool IsInBaulk(const Vector2& point) const override { return Marks().IsInD(point); }
  bool IsInGroups(int ball, unsigned groups) const override;
  void GetBallFromHole(int ball) override;
  void ClearSummary() override { summary_ = {}; }
  void OnBallsRestored() override { isGameEnded_ = false; }
  TryRule HighestRule() const override { return TryRule::LowestColour; }
  TryHitResult DoDirectCueHitInternal(CountingEvent& balls, const TryHitInfoForInput& input) const override;

  SnookerMarks Marks() const { return SnookerMarks(field_); }
  bool TrySpot(int ball, int spot);
  void SlideFromSpot(int ball);
  /// How far along x from `other` the ball is clear of it.
  CDNumber Clearance(int ball, int other) const;

  CSnookerInfo summary_;
};

}  // namespace KQBASE
