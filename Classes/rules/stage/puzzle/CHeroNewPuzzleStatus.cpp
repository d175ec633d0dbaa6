/*
 * Judges a puzzle shot from the roles of the balls involved and updates the progress. Handle lets
 * Judge decide first, then stores the result and calls OnFoul last, so that the hook sees the
 * finished status.
 */
#include "rules/stage/puzzle/CHeroNewPuzzleStatus.h"

#include <algorithm>

#include "rules/stage/logic/CHeroPoolBase.h"

namespace HERO_ZONE {

using enum HeroShotResult;

void CHeroNewPuzzleStatus::Handle(const CPoolInfo& info, const HeroBallList& pocketed) {
  const auto isTarget = [&](int ball) { return OnGetBallType(ball) == HeroBallRole::Target; };
  const auto targets = static_cast<std::uint8_t>(std::ranges::count_if(pocketed, isTarget));
  // With object balls on the floor the targets are counted anew; otherwise 5 left and 2 pocketed
  // give 3. Targets sunk in a foul are deducted too.
  const int left = ObjectBallsOnFloor(info) > 0 ? GetBallCount(HeroBallRole::Target) : status_.targetsLeft - targets;
  const HeroShotResult result = Judge(info, pocketed, targets);
  status_.targetsLeft = static_cast<std::uint8_t>(left);
  status_.lastResult = result;
  status_.scratched = IsCueBallLost(info);
  status_.state = result == Failure ? HeroPuzzleState::Failed : HeroPuzzleState::Playing;
  status_.targetsPocketed = result == Potted ? targets : 0;
  if (result == Potted) ++status_.shotsInRow;
  if (result == Missed) status_.shotsInRow = 0;
  if (result == Foul) OnFoul();
}

HeroShotResult CHeroNewPuzzleStatus::Judge(const CPoolInfo& info, const HeroBallList& pocketed, int targets) const {
  const auto isEnemy = [&](int ball) { return OnGetBallType(ball) == HeroBallRole::Enemy; };
  // Failures come before fouls, so an enemy pocketed along with a target still fails.
  if (std::ranges::any_of(pocketed, isEnemy) || (IsCueBallLost(info) && IsScratchFatal())) return Failure;
  if (ObjectBallsOnFloor(info) > 0)
    return GetBallCount(HeroBallRole::Enemy) < GetStageEnemyBallCount() ? Failure : Foul;
  // None is -1 and thus passes this test.
  if (IsCueBallLost(info) || OnGetBallType(info.firstContact) >= HeroBallRole::NonTarget) return Foul;
  return targets > 0 ? Potted : Missed;
}

}  // namespace HERO_ZONE
