/*
 * Plays a stage against a clock kept in ticks, with bonus ticks that are spent before the clock
 * itself. Resting time comes in through UnMovingTickPass and running time through OnTickPassed;
 * both are also counted apart, so that the record can hold them. After a shot OnShotJudged
 * corrects the clock first, then decides whether play goes on, and only then brings balls back.
 */
#include "rules/stage/rack/CHeroLightningLogic.h"

#include <algorithm>
#include <utility>

#include "rules/stage/rack/ShadowBalls.h"

namespace HERO_ZONE {
namespace {

constexpr std::uint32_t kItemTicks = 10 * kHeroTicksPerSecond;
constexpr int kMostBallsForReturns = 8;

// The clock stops at the most that a tick node can hold.
std::uint32_t Capped(std::int64_t ticks) {
  return static_cast<std::uint32_t>(std::min<std::int64_t>(ticks, INT32_MAX));
}

std::int64_t Ticks(std::int64_t seconds) { return seconds * kHeroTicksPerSecond; }

std::int32_t PositiveOrZero(const tinyxml2::XMLElement* method, const char* attribute) {
  return std::max(0, stage_xml::Int(method, attribute).value_or(0));
}

}  // namespace

void CHeroLightningLogic::OnReset() {
  HeroRackLogic::OnReset();
  data_ = {};
}

void CHeroLightningLogic::OnResetStatus(bool full) {
  HeroRackLogic::OnResetStatus(full);
  data_.timeItemsUsed = 0;
  data_.runningScore = 0;
  restingTicks_ = 0;
  runningTicks_ = 0;
  WindClock();
}

bool CHeroLightningLogic::OnLoad(const tinyxml2::XMLElement* stage, const char*) {
  if (!table_ || !LoadIdentity(stage)) return false;
  const auto* method = stage_xml::Child(stage, "method");
  data_.totalTime = PositiveOrZero(method, "total_time");
  data_.goalTime = PositiveOrZero(method, "goal_time");
  data_.foulTime = PositiveOrZero(method, "foul_time");
  data_.passScore = PositiveOrZero(method, "pass_score");
  LoadScore(stage);
  return data_.totalTime > 0 && data_.passScore > 0;
}

void CHeroLightningLogic::WindClock() {
  status_.ticksLeft = Capped(Ticks(data_.totalTime));
  // A restarted break winds the clock again, but an item already used keeps its worth: 1 use gives
  // back 600 ticks.
  status_.bonusTicks = data_.timeItemsUsed * kItemTicks;
}

HeroClockResult CHeroLightningLogic::UnMovingTickPass(unsigned ticks) {
  if (status_.breakPending || !IsStopped()) return HeroClockResult::NotRunning;
  const std::uint32_t taken = status_.TickPass(ticks, false);
  if (taken == 0) return HeroClockResult::NotRunning;
  restingTicks_ += taken;
  if (status_.ticksLeft != 0) return HeroClockResult::TimeLeft;
  // The resting ticks are put in the record before the stage is closed.
  TryAddTickNode(false);
  EndGame();
  OnEndGameInternal();
  return HeroClockResult::TimeUp;
}

void CHeroLightningLogic::TryAddTickNode(bool running) {
  // The counter is emptied even in check mode, where no node is written.
  const std::uint32_t ticks = std::exchange(running ? runningTicks_ : restingTicks_, 0);
  if (ticks == 0 || IsCheckMode()) return;
  // Running ticks go in front of the shot they belong to, because OnSkipTick has to prepare the
  // clock before that shot is replayed.
  record_.nodes.emplace(running ? BeforeRunningShot() : record_.nodes.end(), HeroCheckNode::Tick(ticks, running));
}

bool CHeroLightningLogic::OnStep(const HeroCheckNode& node) {
  if (!DoStep(kPlayerSeat, node)) return false;
  if (node.kind != HeroNodeKind::Hit) return true;
  TryAddTickNode(false);
  RecordHit(node);
  // Running ticks of the previous shot need no node unless an item was used during it, so the
  // leftover count is dropped.
  runningTicks_ = 0;
  return true;
}

HeroRunResult CHeroLightningLogic::OnShotJudged(std::int64_t points) {
  data_.runningScore += points;
  AdjustClock();
  if (!IsContinue()) {
    // Whole seconds only: 1859 ticks left score 30. A clock at zero scores 0.
    stageScore_ = status_.ticksLeft / kHeroTicksPerSecond;
    EndGame();
    return HeroRunResult::StageOver;
  }
  // Returned balls raise ballsLeft, so they must be back before the test for an empty table.
  // Refill and the announcement are handed the same seed, which makes their order part of a
  // replay.
  ReturnShadowBalls();
  if (status_.ballsLeft == 0) Refill();
  if (status_.ballsLeft <= kMostBallsForReturns) status_.shadows = AnnounceShadowBalls(*this, &seed_);
  MakeLuckyEvent();
  return HeroRunResult::Continue;
}

void CHeroLightningLogic::AdjustClock() {
  if (status_.lastResult == HeroShotResult::Foul) {
    // Forced, so a foul cuts into the clock even while bonus ticks remain.
    status_.TickPass(Capped(Ticks(data_.foulTime)), true);
  } else if (status_.lastResult == HeroShotResult::Potted && IsContinue()) {
    const int balls = ObjectBallsPocketed(*table_->GetPoolInfo());
    // Two balls at a goalTime of 5 add 600 ticks. A shot during which the clock ran out, or which
    // reached the pass score, gains nothing.
    status_.ticksLeft = Capped(status_.ticksLeft + Ticks(data_.goalTime) * balls);
  }
}

void CHeroLightningLogic::ReturnShadowBalls() {
  for (const HeroShadowBall& shadow : status_.shadows) {
    if (shadow.ball == HeroShadowBall::kNone || table_->IsBallOnPool(shadow.ball)) continue;
    // The position is set first because the validity check takes only the ball number. A ball that
    // does not fit is not counted.
    table_->SetBallPos(shadow.ball, shadow.position.x, shadow.position.y);
    if (!table_->IsBallPosValid(shadow.ball)) continue;
    table_->SetBallStatus(shadow.ball, 0);
    ++status_.ballsLeft;
  }
  status_.ClearShadow();
}

void CHeroLightningLogic::EndGame() {
  status_.ClearShadow();
  HeroRackLogic::EndGame();
}

bool CHeroLightningLogic::IsCanUseItem(int seat, const HeroCheckItemNode& item) const {
  return seat == kPlayerSeat && item.type == HeroItemType::ExtraTime && item.parameter == 0 && IsPlaying() &&
         data_.timeItemsUsed == 0 && status_.ticksLeft != 0;
}

bool CHeroLightningLogic::OnUseItem(const HeroCheckNode& node) {
  ++data_.timeItemsUsed;
  status_.bonusTicks += kItemTicks;
  // Time passed so far is recorded ahead of the item.
  TryAddTickNode(!table_->IsStopped());
  RecordAside(node);
  return true;
}

bool CHeroLightningLogic::OnSkipTick(unsigned count, bool running) {
  if (!running) return UnMovingTickPass(count) != HeroClockResult::NotRunning;
  // The sum is widened to 64 bits so that it cannot wrap.
  if (count >= std::uint64_t{status_.ticksLeft} + status_.bonusTicks) return false;
  // The replayed shot will take all its ticks at once, bonus first, so those that the clock paid become bonus here.
  if (status_.bonusTicks < count) {
    // With 1000 on the clock, 100 bonus and a count of 250, the clock drops to 850 and the bonus
    // rises to 250. The total stays 1100, and the shot then uses up exactly the bonus.
    status_.ticksLeft -= count - status_.bonusTicks;
    status_.bonusTicks = count;
  }
  return true;
}

}  // namespace HERO_ZONE
