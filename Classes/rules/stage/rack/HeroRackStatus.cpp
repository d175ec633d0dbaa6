/*
 * Turns the table's account of a shot into a result and updates the counters the rack modes play
 * by. Each Handle runs Judge first, then applies its own cost or follow-up to lastResult.
 */
#include "rules/stage/rack/HeroRackStatus.h"

#include <algorithm>

#include "rules/stage/logic/CHeroPoolBase.h"

namespace HERO_ZONE {
namespace {

using enum HeroShotResult;

std::uint32_t TakeUpTo(std::uint32_t& stock, std::uint32_t wanted) {
  const std::uint32_t taken = std::min(stock, wanted);
  stock -= taken;
  return taken;
}

}  // namespace

void HeroRackStatus::Judge(const CPoolInfo& info, bool mustTouchBall) {
  shot = {};
  cueInHand = IsCueBallLost(info);
  if (breakPending && cueInHand) {
    lastResult = Rerack;
    // Returns with breakPending still set, so the next shot counts as the break again.
    return;
  }
  if (cueInHand || ObjectBallsOnFloor(info) > 0 || (mustTouchBall && info.firstContact == 0)) {
    lastResult = Foul;
  } else {
    lastResult = ObjectBallsPocketed(info) > 0 ? Potted : Missed;
  }
  shotsInRow = lastResult == Potted ? shotsInRow + 1 : 0;
  ballsLeft = static_cast<std::uint8_t>(ballsLeft - ObjectBallsPocketed(info) - ObjectBallsOnFloor(info));
  breakPending = false;
}

void CHeroEndlessStatus::Handle(const CPoolInfo& info, const HeroBallList&) {
  // Read before Judge clears it, since a break costs no life.
  const bool wasBreak = breakPending;
  Judge(info, false);
  if (!wasBreak && lastResult != Potted) --livesLeft;
}

void CHeroNewEndlessStatus::Handle(const CPoolInfo& info, const HeroBallList& pocketed) {
  CHeroEndlessStatus::Handle(info, pocketed);
  if (lastResult != Rerack) run.Follow(pocketed, shot);
}

void CHeroLightningStatus::Handle(const CPoolInfo& info, const HeroBallList& pocketed) {
  Judge(info, true);
  if (lastResult != Rerack) run.Follow(pocketed, shot);
}

// With 50 bonus and 100 left, 70 ticks take 50 and 20; forced, they take all 70 from ticksLeft.
// Returns what was really taken.
std::uint32_t CHeroLightningStatus::TickPass(std::uint32_t ticks, bool forced) {
  const std::uint32_t fromBonus = forced ? 0 : TakeUpTo(bonusTicks, ticks);
  return fromBonus + TakeUpTo(ticksLeft, ticks - fromBonus);
}

}  // namespace HERO_ZONE
