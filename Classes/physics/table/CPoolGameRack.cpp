#include <numeric>
#include <vector>

#include "physics/contact/Detection.h"
#include "physics/table/CPoolGame.h"

namespace KQBASE {
namespace {

// In a rack's order of balls: a slot that is filled by shuffling.
constexpr int kAny = 0;

}  // namespace

void CPoolGame::NewGame(int* seed) { Rack(Mode::Racked, {kAny, kAny, kAny, kAny, kEightBall}, seed); }

bool CPoolGame::ResetGameForEndLessMode(bool full, int* seed) {
  if (full) {
    std::array<int, 15> order{};
    order[10] = 5;  // the two back corners
    order[14] = 1;
    Rack(Mode::Endless, order, seed);
    return true;
  }
  CBallSet survivors = CBallSet::OnPool(Balls());
  survivors.remove(kCueBall);
  if (isGameEnded_ || survivors.size() > 1) return false;
  RackAround(survivors.empty() ? std::nullopt : std::optional(survivors.front()), seed);
  return true;
}

void CPoolGame::Rack(Mode mode, std::array<int, 15> order, int* seed) {
  mode_ = mode;
  BeginRack();
  std::vector<int> shuffled;
  for (int ball = kFirstSolid; ball < kPoolBallCount; ++ball) {
    if (std::ranges::count(order, ball) == 0) shuffled.push_back(ball);
  }
  ShuffleBalls(shuffled, seed);
  const RackSlots slots = DrawSlots(seed);
  auto next = shuffled.begin();
  for (std::size_t i = 0; i < slots.size(); ++i) PlaceBall(order[i] == kAny ? *next++ : order[i], slots[i]);
  FinishRack(seed);
}

bool CPoolGame::Overlaps(int ball, std::span<const Vector2> slots) const {
  return std::ranges::any_of(slots,
                             [&](const Vector2& slot) { return detect_ball_static(field_, PointOf(ball), slot); });
}

// The apex is left to the survivor, which goes there only when it lies in the way. A cue ball in the way goes to the
// head spot, or to the centre when the survivor has that.
void CPoolGame::RackAround(std::optional<int> survivor, int* seed) {
  std::vector<int> balls(kPoolBallCount - kFirstSolid);
  std::iota(balls.begin(), balls.end(), kFirstSolid);
  if (survivor) {
    balls[*survivor - kFirstSolid] = balls.back();
    balls.pop_back();
  }
  ShuffleBalls(balls, seed);
  const RackSlots slots = DrawSlots(seed);
  std::span<const Vector2> filled = std::span(slots).last(balls.size());
  for (std::size_t i = 0; i < balls.size(); ++i) {
    PlaceBall(balls[i], filled[i]);
    balls_[balls[i]].SetOnPool(true);
    balls_[balls[i]].pocket = kNoPocket;
  }
  if (survivor && Overlaps(*survivor, filled)) {
    PlaceBall(*survivor, slots[0]);
    filled = slots;
  }
  if (!IsBallOnPool(kCueBall) || !Overlaps(kCueBall, filled)) return;
  PlaceBall(kCueBall, -FootSpot());
  if (survivor && detect_ball_static(field_, PointOf(kCueBall), PointOf(*survivor))) PlaceBall(kCueBall, {});
}

// From the foot spot towards the head, to the first gap.
void CPoolGame::GetBallFromHole(int ball) {
  constexpr CDNumber kGap(0.001F);
  PlaceBall(ball, FootSpot());
  balls_[ball].SetOnPool(true);
  while (const auto other = GetOverlappedBallIndex(ball)) {
    const Vector2 blocker = PointOf(*other);
    balls_[ball].position.x = blocker.x - kGap - sqrt((field_.radiusSquared << 2) - sqr(blocker.y));
  }
  mechanisms_.MechanismGetBallFromHole(ball);
}

}  // namespace KQBASE
