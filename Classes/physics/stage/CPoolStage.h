#pragma once

#include <vector>

#include "physics/stage/Tracks.h"

namespace KQBASE {

/// The mechanisms and tracks on a pool table.
///
/// A ball on a track never stops, so a shot cannot end just because the free balls have. The moving test decides it:
/// a strike puts the stage under the test; when the free balls rest, the test begins and the tracks are played ahead;
/// if they hit nothing the test ends, and otherwise the table runs on until that contact puts it under the test again.
class CPoolStage {
 public:
  CPoolStage() = default;
  CPoolStage(const CPoolStage&) = delete;
  CPoolStage& operator=(const CPoolStage&) = delete;
  ~CPoolStage() { Clear(); }

  /// Replaces the contents by these mechanisms and their tracks.
  void SetMechanism(CPoolMechanism** list, unsigned count);
  /// Refers to the other stage's mechanisms and tracks, and takes over its counts but not its saved states.
  void Share(const CPoolStage& other);
  void Clear();
  void Reset();

  void SaveElemState();
  void RestoreElemState();
  void ClearElemState() { savedStates_.clear(); }

  /// The first active mechanism from `index` on, which is left on it; null when there is none.
  CPoolMechanism* GetMechanism(unsigned& index) const;
  /// Null when out of range.
  CPoolMechanism* GetMechanismRaw(unsigned index) const;
  CPoolTrackEx* GetTrack(unsigned index) const;
  unsigned GetMechanismCount() const { return static_cast<unsigned>(mechanisms_.size()); }
  unsigned GetTrackCount() const { return static_cast<unsigned>(tracks_.size()); }

  bool IsCurrentMechanismValid() const;
  bool IsEmpty() const { return !IsCurrentMechanismValid() && tracks_.empty(); }
  bool IsStopped() const { return tracks_.empty(); }

  void IncreaseTrackBall() { ++trackBallCount_; }
  void DecreaseTrackBall() { --trackBallCount_; }
  /// How long the slowest running track that carries a ball needs to pass both its ends.
  CDNumber GetCurrentBallMaxErgodicTime() const;
  /// That time in whole steps, rounded up.
  int StepsToTest() const;

  /// Returns whether a mechanism is active.
  bool TrySetMovingTest();
  /// False, with the test ended, when no track carries a ball along.
  bool TryBeginTest();
  bool TryTurnBackToMovingTest();
  void EndTest() { test_ = Test::Idle; }
  bool IsUnderMovingTest() const { return test_ == Test::Pending; }
  bool IsCanOperate() const { return test_ == Test::Idle; }

 private:
  enum class Test { Idle, Pending, Begun };
  using Mechanisms = std::vector<PoolRef<CPoolMechanism>>;
  using Tracks = std::vector<PoolRef<CPoolTrack>>;

  void SetMechanismAndTrackInternal(Mechanisms mechanisms, Tracks tracks);

  Mechanisms mechanisms_;
  Tracks tracks_;
  std::vector<std::uint8_t> savedStates_;
  std::uint16_t trackBallCount_ = 0;
  Test test_ = Test::Idle;
};

/// Lends a table's mechanisms to a prediction. While it lives they are on `borrower` and act on `side`; afterwards they
/// are as they were.
class StageLoan {
 public:
  StageLoan(CPoolStage& owner, CPoolMechanismHelperEx& service, CPoolStage& borrower,
            CPoolMechanismHelperInterface& side);
  StageLoan(const StageLoan&) = delete;
  StageLoan& operator=(const StageLoan&) = delete;
  ~StageLoan();

 private:
  CPoolStage& owner_;
  CPoolMechanismHelperEx& service_;
  CPoolStage& borrower_;
  CPoolMechanismHelperInterface* ownersSide_;
};

}  // namespace KQBASE
