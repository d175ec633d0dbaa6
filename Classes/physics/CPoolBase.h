#pragma once

#include <memory>

#include "physics/PredictionRecords.h"
#include "physics/TableRecords.h"

class CPoolMechanism;
class CPoolTrackCreator;

/// A pool or snooker table: the only face of the physics. The same calls give the same bits on every device.
///
/// Size it with `InitPool`, lay out balls with `NewGame`, `LoadBalls` or `RestoreBalls`, set up the cue, strike with
/// `DoCueHit`, and call `Next` until `IsStopped`. Floats are in view units from the table's centre, x along its length.
/// A bad index gets a neutral answer. Operations that write bytes return their number, or 0 when they do not fit, and
/// answer a null buffer of length 0 with the size needed. One thread uses a table at a time.
class CPoolBase {
 public:
  using ViewPosition = float[3];

  virtual void Delete() = 0;

  /// x, y and the height above the bed. Returns `out`.
  virtual ViewPosition* GetBallPos(int ball, ViewPosition* out) const = 0;
  /// The orientation, row by row, for row vectors.
  virtual void GetBallWPos(int ball, float (*out)[4][4]) const = 0;
  virtual void GetAimerPos(ViewPosition* out) const = 0;

  /// Sizes the table; a pool table gets type 0. See TableSizes.h.
  virtual void InitPool(float viewLength, float viewWidth, float viewRadius) = 0;
  /// Racks the balls, drawing from the `mp_rand` state `seed` (null: the process-wide one). The cue ball is in hand.
  virtual void NewGame(int* seed) = 0;
  virtual void EndGame() = 0;
  /// No ball moves, and no ball on a track is still going to hit another.
  virtual bool IsStopped() const = 0;
  virtual bool IsGameEnd() const = 0;
  /// Simulates `kTableStepSeconds`. Returns whether the table was moving. Tracks advance on a stopped table too.
  virtual bool Next() = 0;
  virtual bool IsCueBallInHand() const = 0;
  virtual bool IsCueBallReady() const = 0;

  /// Puts a ball on the bed without changing its status or motion.
  virtual void SetBallPos(int ball, float x, float y) = 0;
  /// Nonzero takes the ball off the table (the cue ball: in hand), and 0 puts it on.
  virtual void SetBallStatus(int ball, int inPocket) = 0;
  virtual void SetAimerPos(float x, float y) = 0;
  /// `DoCueHitSp` with `power` as the power factor. The meter's power applies as well, so 1 is a plain strike.
  virtual bool DoCueHit(float power) = 0;
  /// Clears the elevation and the hit point, but not the power.
  virtual void InitCueHit() = 0;
  virtual void GetBallOut(OutBallInfo info) = 0;
  /// Whether the cue ball may stay where it is. With `anywhere` 0 it must lie behind the head string or in the D.
  virtual bool IsCuePosValid(int anywhere) const = 0;

  /// The meter's power, 1/130 to 1.
  virtual float GetHitPercent() const = 0;
  /// A negative `power` selects the falling half of the meter.
  virtual void SetHitPercent(float power) = 0;
  virtual void InitHitPercent() = 0;
  /// Advances the meter by one of its 281 phases. True when it starts over.
  virtual bool NextHitPercent() = 0;
  /// The tip's sideways and vertical offset in ball radii. Refused unless it lies inside the ball's outline.
  virtual bool SetHitPoint(float a, float b) = 0;
  virtual void GetHitPoint(float* a, float* b) const = 0;
  /// The cue's elevation in radians. Refused unless it is at least 0 and below a right angle.
  virtual bool SetUpperAngle(float elevation) = 0;
  virtual float GetUpperAngle() const = 0;

  /// The `CPoolInfo` or `CSnookerInfo` of the current or last shot, valid as long as the table.
  virtual const void* _GetPoolInfo() const = 0;
  /// Counts of the last step. Hard landings on the bed count as cushion contacts.
  virtual void GetSoundInfo(int* ballContacts, int* cushionContacts, int* pocketed) const = 0;
  virtual bool IsBallOnPool(int ball) const = 0;
  virtual int GetBallCount() const = 0;

  /// Position, orientation and status of every ball, `kPackagedBallSize` bytes each.
  virtual unsigned PackageBalls(void* destination, unsigned length) const = 0;
  /// Leaves the table at rest. Refuses, changing nothing, a short block or one with a position that is not finite.
  virtual bool RestoreBalls(const void* source, unsigned length) = 0;
  /// Aim point, elevation, hit point and power, `kHitParamsSize` bytes.
  virtual unsigned PackageHitParams(void* destination, unsigned length) const = 0;
  /// Refuses, changing nothing, a short record or one with a value out of range.
  virtual bool RestoreHitParams(const void* source, unsigned length) = 0;

  virtual int GetHoleCount() const = 0;
  virtual int GetBallInHoleCount(int pocket) const = 0;
  /// -1 when the ball lies in no pocket.
  virtual int GetBallInWhichHole(int ball) const = 0;
  /// How many balls entered each of the first `count` pockets in the last step.
  virtual void GetHoleBallInfo(int* destination, unsigned count) const = 0;
  /// The last ball that fell into the pocket: -1 when none has since the rack, and 0 for a bad pocket.
  virtual int GetHoleBallRecentIndex(int pocket) const = 0;

  /// Takes every ball out of play, clears the cue, resets the mechanisms and ends the game.
  virtual void Reset() = 0;
  /// Despite its name, true when all is well: every position and orientation is finite.
  virtual bool IsHasException() const = 0;
  /// Replaces every orientation that is not finite by the identity.
  virtual void FixException() = 0;

  virtual void TryDirectCueHit(TryHitInfo* info, float power) const = 0;
  virtual bool GetBoundaryInfo(int cushion, BoundaryInfo* info) const = 0;
  virtual bool GetHoleInfo(int pocket, HoleInfo* info) const = 0;
  virtual void* TryFirstColl(TryCollData* data, float power) const = 0;
  /// The guide's next leg after a cushion. False once the cue ball has hit a ball or finished.
  virtual bool TryNextColl(void* handle, TryCollData* data) const = 0;
  /// Frees a guide's handle, which may be null.
  virtual void TryEndColl(void* handle) const = 0;

  /// Pool only. `full` starts an endless game; otherwise racks again around the cue ball and at most one other ball.
  virtual bool ResetGameForEndLessMode(bool full, int* seed) = 0;
  /// `InitPool` with a pool table `type` of 0 to 3. The snooker table has one shape.
  virtual void InitPoolEx(float viewLength, float viewWidth, float viewRadius, int type) = 0;
  virtual void TryDirectCueHitEx(TryHitInfoEx* info, float power) const = 0;
  /// The ball lies within the table and clear of other balls, cushions and pockets.
  virtual bool IsBallPosValid(int ball) const = 0;
  /// How many balls fell to the floor in the last step.
  virtual int GetFloorBallInfo() const = 0;
  /// The strongest contact speeds of the last step in view units a second, and 1 when a ball was pocketed in it.
  virtual void GetSoundInfoEx(float* ball, float* cushion, int* pocketed, float* bed) const = 0;

  /// Strikes the cue ball. False when it is off the table or the aim point lies on its centre.
  virtual bool DoCueHitSp(const HitParamSp* sp) = 0;
  /// Plays the shot that is set up on copies of the balls, and judges it.
  virtual void TryDirectCueHitSp(TryHitInfo* info, const HitParamSp* sp) const = 0;
  /// Follows the cue ball to its first cushion, ball or stop. Returns a handle for `TryNextColl` and `TryEndColl`, or
  /// null when the strike would be refused.
  virtual void* TryFirstCollSp(TryCollData* data, const HitParamSp* sp) const = 0;
  /// `TryDirectCueHitSp` with a target. Naming this very table as the private one plays the shot on it.
  virtual void TryDirectCueHitExSp(TryHitInfoEx* info, const HitParamSp* sp) const = 0;

  /// The balls pocketed in the current shot, in order. Copies as many as fit and returns that number.
  virtual int GetLastHoleBalls(char* buffer, int length) const = 0;
  /// The compact layout of the balls on the table, as stage files keep it.
  virtual unsigned SaveBalls(void* destination, unsigned length) const = 0;
  /// A layout with a bad index or position is refused and leaves the balls as far as they were loaded.
  virtual bool LoadBalls(const void* source, unsigned length, int* seed) = 0;
  /// A new, unsized table of the same kind.
  virtual CPoolBase* NewPool() const = 0;
  /// Makes a ball an obstacle that no contact moves. Refused for the cue ball.
  virtual bool SetBallStatic(int ball, bool on) = 0;
  virtual bool IsBallStatic(int ball) const = 0;
  virtual bool GetBoundaryInfoEx(int cushion, BoundaryInfoEx* info) const = 0;
  /// Null on the snooker table. It lives as long as the table.
  virtual const CPoolTrackCreator* GetTrackCreator() const = 0;
  /// Replaces the mechanisms, holding a reference to each. False on the snooker table. A new rack removes them.
  virtual bool SetMechanism(CPoolMechanism** list, unsigned count) = 0;

  /// The shot summary of a pool table.
  const CPoolInfo* GetPoolInfo() const { return static_cast<const CPoolInfo*>(_GetPoolInfo()); }
  /// The shot summary of a snooker table.
  const CSnookerInfo* GetSnookerInfo() const { return static_cast<const CSnookerInfo*>(_GetPoolInfo()); }

  /// Where a ball lies, seen from above.
  VectorF2 BallPoint(int ball) const {
    ViewPosition position;
    GetBallPos(ball, &position);
    return {position[0], position[1]};
  }
  /// What the cue points at.
  VectorF2 AimerPoint() const {
    ViewPosition position;
    GetAimerPos(&position);
    return {position[0], position[1]};
  }

 protected:
  ~CPoolBase() = default;
};

struct PoolTableDeleter {
  void operator()(CPoolBase* table) const { table->Delete(); }
};

/// Owns a table from one of the factories or from `NewPool`.
using PoolTablePtr = std::unique_ptr<CPoolBase, PoolTableDeleter>;

/// A table of the same kind and size with the same balls and cue, for a search on another thread. Null when `table`
/// has mechanisms, which a copy would lack.
PoolTablePtr CopyPoolTable(const CPoolBase& table);
/// Gives `table` the balls and the cue of `copy`, made from it by CopyPoolTable.
void TakeBallsAndCue(CPoolBase& table, const CPoolBase& copy);

extern "C" {

/// A new, unsized pool table.
CPoolBase* GetPoolBaseObject2();
/// A new, unsized snooker table.
CPoolBase* GetPoolBaseObject3();

/// The load and unload hooks. The physics keeps no global state, so they have nothing to do.
void DllLoad();
void DllUnLoad();
}
