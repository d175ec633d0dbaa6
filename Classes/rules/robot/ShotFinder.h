#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rules/common/TableAccess.h"
#include "rules/robot/BallLayout.h"
#include "rules/robot/Dice.h"
#include "rules/robot/TableOutline.h"
#include "rules/robot/Tactics.h"

namespace HERO_ZONE {

// What a shot is sought for: the live table at rest, the cue's modifiers, the balls to play and the power (0 to 1).
struct ShotContext {
  CPoolBase& table;
  HitParamSp strike;
  int group = kAnyBall;
  float power = 1;
};

// An aim point with the table's packed shot.
struct AimedShot {
  HEROVECTOR3 aim;
  wire::Bytes record;
};

// Where to put a cue ball in hand. The spot's target is positive for a pot, negative for a safety, 0 for a random spot.
struct CuePlacement {
  tacticNodeLite spot;
  HEROVECTOR3 targetPosition;

  bool IsRandom() const { return spot.target == 0; }
};

// Aims the table's cue in a random direction. The aim is reported as (0, 0) when the table refuses the shot.
AimedShot GetRandomAimerPos(const AIPoolParam& pool, CPoolBase& table, const Dice& dice);

// The shot search shared by every robot; a subclass names the game's balls and its placement area.
//
// It knows no rules: legality comes from the table's predictions. It works on the live table and leaves the cue
// ball's place in hand, the aim, the power and the hit point at the last values it tried.
class ShotFinder {
 public:
  // Says whether a shot that was found may be played; the search goes on when it may not.
  using ShotFilter = std::function<bool(const tacticResult&)>;

  virtual ~ShotFinder() = default;

  void SetAIParam(const CHeroAIParam& param);
  const CHeroAIParam& GetAIParam() const { return param_; }
  // The sizes must be the table's own: the search trusts both.
  void SetPoolParam(const AIPoolParam& pool);
  const AIPoolParam& GetPoolParam() const { return pool_; }
  // Makes every draw of the robot come from `dice`.
  void SetDice(const Dice& dice) { dice_ = placeDice_ = dice; }
  const Dice& GetDice() const { return dice_; }
  // Draws the random pockets and the random spots.
  const Dice& GetPlaceDice() const { return placeDice_; }
  // Reads the cushions and pockets, once for each SetPoolParam.
  const TableOutline& TryInit(const CPoolBase& table);
  bool IsSamePoint(const HEROVECTOR3& a, const HEROVECTOR3& b) const;

  // The shot for a cue ball on the table: a direct pot, else a bank, else a safety. `combo` counts the pots in a row.
  std::optional<tacticResult> GetAIAimerPos(const ShotContext& shot, unsigned combo, const ShotFilter& filter = {});
  // The spot for a cue ball in hand, where the cue ball is left.
  CuePlacement GetAIPutPos(CPoolBase& table, int group, bool anywhere);
  // A random valid spot, where the cue ball is left.
  virtual HEROVECTOR3 PlaceAtRandom(CPoolBase& table, bool anywhere) const = 0;
  // The aim that pots `target` in `pocket`, sought around the line from the cue ball through `aim`.
  std::optional<HEROVECTOR3> AdjustAimerPos(const ShotContext& shot, int target, int pocket, const HEROVECTOR3& aim);

  // Candidates. Without a list: whether there is a comfortable direct pot.
  bool TryGetAimerTactic(CPoolBase& table, int group, std::vector<tacticNode>* nodes, bool bestOnly);

  // Predictions.
  // The cue ball meets `ball` first, after at most one cushion when that is allowed.
  bool TryTestColl(const ShotContext& shot, const HEROVECTOR3& aim, int ball, bool cushionFirst) const;
  // `info` learns which ball went where.
  TryVerdict TryTestHit(const ShotContext& shot, const tacticNodeLite& lite, tacticHitInfo* info = nullptr) const;
  // Power and spin for a planned pot. All variants but the last use `alternativePower`.
  std::optional<tacticHitParamEx> TryTestHitAdjust(const ShotContext& shot, const tacticNodeLite& lite,
                                                   float alternativePower);
  // Which ball went where on `after`, the table on which `lite` was predicted with this verdict.
  tacticHitInfo CalcResultInfo(const CPoolBase& after, int group, TryVerdict verdict, const tacticNodeLite& lite) const;

  // Adjusting a node's aim: direct shots turn about the target, RF (bank) shots slide along the cushion.
  // Until it pots. Without a `backOff` to report them to, a near miss that pots something counts as well.
  bool AdjustTestData(const ShotContext& shot, tacticNode& node, tacticNodeBackOff* backOff) const;
  bool AdjustTestDataRF(const ShotContext& shot, tacticNode& node, tacticNodeBackOff* backOff) const;
  // Until it hits the target.
  bool AdjustHitData(const ShotContext& shot, tacticNode& node) const;
  bool AdjustHitDataRF(const ShotContext& shot, tacticNode& node) const;
  // By a deliberate error.
  void AdjustFoolData(const ShotContext& shot, tacticNode& node);
  void AdjustFoolDataRF(CPoolBase& table, tacticNode& node);
  // The size of such an error in degrees.
  float GetRandDegree(int smartRate) const;

 protected:
  // Distances that depend on the size of a view unit.
  struct Tolerances {
    float samePoint;
    float minBehindDistance;
    float thinLineInset;
  };
  struct BallRange {
    int first = 1;
    int last = 0;

    bool Contains(int ball) const { return ball >= first && ball <= last; }
  };
  // The area of a cue ball that may not go anywhere: x up to `lineX`, |y| up to `sideLimit`.
  struct PlacementArea {
    float lineX;
    float sideLimit;
    float frontX;  // targets from this x on are played from the line
  };

  ShotFinder(const AIPoolParam& pool, const Tolerances& tolerances, Dice dice, Dice placeDice);

  // The balls the group plays for now, and all that count for it when they fall.
  virtual BallRange RangeOf(const CPoolBase& table, int group) const = 0;
  virtual BallRange ScoringRangeOf(int group) const = 0;
  // A ball within the range that is not to be played.
  virtual bool IsSpared(int group, int ball) const = 0;
  // The group after the pot that left the table `after`; none when that pot wins.
  virtual std::optional<int> GroupAfterPot(const CPoolBase& after, int group) const = 0;
  virtual void SortCandidates(const CPoolBase& table, int group, std::vector<tacticNode>& nodes) const;
  virtual PlacementArea Area() const = 0;
  // Further spots in the area for a pot, tried when those on the line or straight behind the target fail.
  virtual std::vector<HEROVECTOR3> ExtraSpots(const HEROVECTOR3& target, const HEROVECTOR3& pocket) const;

 private:
  class Search;
  class Placer;

  std::vector<int> Targets(const CPoolBase& table, int group) const;
  // Calls `visit` with a direct node and its hot point for each way a ball could reach a pocket, until it returns true.
  using PotVisitor = std::function<bool(tacticNode node, const HEROVECTOR3& hotPoint)>;
  bool VisitOpenPots(CPoolBase& table, const BallLayout& balls, int group, const PotVisitor& visit);
  std::vector<tacticNode> BankCandidates(CPoolBase& table, int group, bool bestOnly);
  TryVerdict Predict(const ShotContext& shot, const tacticNodeLite& lite, CPoolBase* copy, bool playOn) const;
  bool LeavesNextShot(CPoolBase& after, int group);
  float FoolError(const CPoolBase& table, int pocket);
  void AvoidCueBall(CPoolBase& table, tacticNode& node) const;
  float ThinLineReach() const { return pool_.BallRadius() - tolerances_.thinLineInset; }

  AIPoolParam pool_;
  CHeroAIParam param_;
  Tolerances tolerances_;
  Dice dice_;
  Dice placeDice_;
  std::optional<TableOutline> outline_;
};

}  // namespace HERO_ZONE
