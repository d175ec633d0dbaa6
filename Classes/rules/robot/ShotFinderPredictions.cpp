/*
 * Plays shots ahead of time and reports how they would end. TakeAim loads aim and power into the
 * shot's table, Predict runs the trial from there, and CalcResultInfo names the ball that fell and
 * its pocket. TryTestHitAdjust repeats the trial with other powers and spins until one is good
 * enough. The aim lives in the shared table and is not handed to Predict, so it must be set before
 * each run.
 */
#include <algorithm>

#include "rules/robot/ShotFinder.h"

namespace HERO_ZONE {
namespace {

constexpr float kSpinOffset = 0.707f;

void TakeAim(const ShotContext& shot, float x, float y) {
  shot.table.InitCueHit();
  shot.table.SetAimerPos(x, y);
  shot.table.SetHitPercent(shot.power);
}

// Among variants that are not good enough to end the search, the higher rank wins.
int RankOf(TryVerdict verdict) {
  // A success gets this far when it leaves no next shot although position is wanted.
  if (verdict == TryVerdict::Success) return 3;
  if (verdict == TryVerdict::WrongPocket) return 2;
  return verdict > TryVerdict::WrongPocket ? 1 : 0;
}

}  // namespace

// Without cushionFirst, the cue ball's first contact must be the ball. With it, one more leg is
// followed after a first leg that met no ball, so a second cushion before the ball fails the test.
// Once a handle is open, it is closed before the result is read.
bool ShotFinder::TryTestColl(const ShotContext& shot, const HEROVECTOR3& aim, int ball, bool cushionFirst) const {
  TakeAim(shot, aim.x, aim.y);
  TryCollData guide;
  auto* handle = shot.table.TryFirstCollSp(&guide, &shot.strike);
  if (!handle) return false;
  if (cushionFirst && guide.hitBall < 0) shot.table.TryNextColl(handle, &guide);
  shot.table.TryEndColl(handle);
  return guide.hitBall == ball;
}

TryVerdict ShotFinder::Predict(const ShotContext& shot, const tacticNodeLite& lite, CPoolBase* copy,
                               bool playOn) const {
  TryHitInfoEx trial;
  trial.continueAfterSuccess = playOn;
  trial.rule = static_cast<TryRule>(shot.group);
  // A RobotIQ of 500 gives 60 steps, one of 1000 gives 110.
  trial.stepBudget = static_cast<std::int16_t>(param_.RobotIQ / 10 + 10);
  trial.cushionsNotCounted = param_.CalcIgnoreHitBoundaryTimes;
  trial.cushionCutPercent = param_.HitBoundaryReduceRate;
  trial.targetBall = static_cast<std::uint8_t>(lite.target);
  // Both forms of "no pocket" end up as 0 here: -1 + 1 is 0, and kNone + 1 is 256, which wraps to
  // 0 in eight bits.
  trial.targetPocketPlusOne = static_cast<std::uint8_t>(lite.pocket + 1);
  trial.privateTable = copy;
  shot.table.TryDirectCueHitExSp(&trial, &shot.strike);
  const TryVerdict verdict = trial.verdict;
  // A shot that touches no ball is not a legal hit. As a foul it ranks as kEmpty in
  // tacticNodeBackOff and is never kept as a near miss.
  return verdict == TryVerdict::NoSuccess && trial.firstContact == 0 ? TryVerdict::Foul : verdict;
}

TryVerdict ShotFinder::TryTestHit(const ShotContext& shot, const tacticNodeLite& lite, tacticHitInfo* info) const {
  // The copy is made only for a caller that wants the details. If it can't be had, the verdict
  // still stands and info names no ball.
  const PoolTablePtr copy(info ? shot.table.NewPool() : nullptr);
  TakeAim(shot, lite.x, lite.y);
  const TryVerdict verdict = Predict(shot, lite, copy.get(), false);
  if (info) *info = copy ? CalcResultInfo(*copy, shot.group, verdict, lite) : tacticHitInfo{};
  return verdict;
}

tacticHitInfo ShotFinder::CalcResultInfo(const CPoolBase& after, int group, TryVerdict verdict,
                                         const tacticNodeLite& lite) const {
  if (verdict != TryVerdict::Success && verdict < TryVerdict::WrongPocket) return {};
  // Beyond WrongPocket it was not the target that fell, so the first potted ball that scores for
  // the group is looked up instead.
  int ball = verdict <= TryVerdict::WrongPocket ? lite.target : 0;
  if (ball <= 0) {
    const std::vector<int> potted = rules::PottedBalls(after);
    const auto first = std::ranges::find_if(potted, [&](int b) { return ScoringRangeOf(group).Contains(b); });
    if (first == potted.end()) return {};
    ball = *first;
  }
  // A pocket of "none" is no plan: the ball then went wherever it dropped.
  const bool asPlanned = verdict == TryVerdict::Success && lite.target > 0 && IsPocket(lite.pocket);
  const int pocket = asPlanned ? lite.pocket : after.GetBallInWhichHole(ball);
  return {static_cast<std::uint8_t>(ball), static_cast<std::uint8_t>(pocket)};
}

bool ShotFinder::LeavesNextShot(CPoolBase& after, int group) {
  // With no group left to play for, no position is needed.
  const std::optional<int> next = GroupAfterPot(after, group);
  return !next || TryGetAimerTactic(after, *next, nullptr, false);
}

std::optional<tacticHitParamEx> ShotFinder::TryTestHitAdjust(const ShotContext& shot, const tacticNodeLite& lite,
                                                             float alternativePower) {
  const PoolTablePtr copy(shot.table.NewPool());
  if (!copy) return std::nullopt;
  TryInit(shot.table);
  TakeAim(shot, lite.x, lite.y);
  const tacticHitParam variants[] = {{alternativePower, 0, 0},
                                     {alternativePower, kSpinOffset, 0},
                                     {alternativePower, -kSpinOffset, 0},
                                     {alternativePower, 0, kSpinOffset},
                                     {shot.power, 0, -kSpinOffset}};
  const bool seeksPosition = param_.UseHitPoint != 0;
  std::optional<tacticHitParamEx> best;
  int bestRank = 0;
  for (const tacticHitParam& variant : variants) {
    shot.table.SetHitPoint(variant.hitX, variant.hitY);
    shot.table.SetHitPercent(variant.power);
    // All variants share one copy, so its outcome has to be used before the next prediction. When
    // position matters, the prediction runs on past the pot to show where the balls end up.
    const TryVerdict verdict = Predict(shot, lite, copy.get(), seeksPosition);
    const tacticHitParamEx tried{variant, CalcResultInfo(*copy, shot.group, verdict, lite)};
    if (verdict == TryVerdict::Success && (!seeksPosition || LeavesNextShot(*copy, shot.group))) return tried;
    // When only the pot counts, a variant that pots nothing ends the search, and the best one so
    // far is returned.
    if (verdict < TryVerdict::WrongPocket && !seeksPosition) break;
    // On equal rank the earlier variant stays. Rank 0 never gets in, so the result is empty if no
    // variant potted anything.
    if (RankOf(verdict) > bestRank) {
      best = tried;
      bestRank = RankOf(verdict);
    }
  }
  return best;
}

}  // namespace HERO_ZONE
