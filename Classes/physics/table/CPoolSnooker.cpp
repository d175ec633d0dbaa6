/*
 * Sets up the snooker table, puts balls back on their spots and records what happened in a shot.
 * Balls are ordered by number: the reds lie below `kFirstColour`, and each colour's offset from it
 * is also the number of its spot. Returning a ball tries whole spots first and falls back on
 * sliding along x.
 */
#include "physics/table/CPoolSnooker.h"

#include "physics/prediction/ShotJudge.h"
#include "physics/table/Rack.h"

namespace KQBASE {

void CPoolSnooker::InitPoolEx(float viewLength, float viewWidth, float viewRadius, int /*type*/) {
  field_ = MakeSnookerField({viewLength, viewWidth, viewRadius});
}

void CPoolSnooker::NewGame(int* seed) {
  BeginRack();
  const SnookerMarks marks = Marks();
  // The pack starts one ball's width beyond the pink spot, which leaves room for the pink.
  const RackSlots slots = GetRandomInitBallPos(marks.pinkX + field_.radius * kTwo, field_.radius, seed);
  for (int red = kFirstRed; red < kFirstColour; ++red) PlaceBall(red, slots[red - kFirstRed]);
  for (int spot = 0; spot < SnookerMarks::kSpotCount; ++spot) {
    marks.SetBallPutPos(balls_[kFirstColour + spot].position, spot);
  }
  FinishRack(seed);
}

void CPoolSnooker::GetBallOut(OutBallInfo info) {
  // Without the decider bit this is the ordinary return of balls. With it, just the cue ball and
  // the black are put out, at opposite ends of the long axis.
  if ((info.Groups() & OutBallInfo::kDecider) == 0) return Table::GetBallOut(info);
  PlaceBall(kCueBall, {-Marks().endX, kZero});
  PlaceBall(kSnookerBlack, {Marks().endX, kZero});
  balls_[kCueBall].SetOnPool(true);
  balls_[kSnookerBlack].SetOnPool(true);
}

bool CPoolSnooker::IsInGroups(int ball, unsigned groups) const {
  return groups & (ball < kFirstColour ? OutBallInfo::kReds : OutBallInfo::kColours);
}

// On its own spot, else on the highest free one, else as near to its own as the long axis allows.
void CPoolSnooker::GetBallFromHole(int ball) {
  const int ownSpot = ball - kFirstColour;
  balls_[ball].SetOnPool(true);
  if (TrySpot(ball, ownSpot)) return;
  for (int spot = SnookerMarks::kSpotCount - 1; spot >= 0; --spot) {
    if (TrySpot(ball, spot)) return;
  }
  // The failed tries have left the ball on spot 0, so it goes back to its own spot before it
  // slides.
  Marks().SetBallPutPos(balls_[ball].position, ownSpot);
  SlideFromSpot(ball);
}

// Moves the ball to the spot even when the answer is false; the caller has to place it again.
bool CPoolSnooker::TrySpot(int ball, int spot) {
  Marks().SetBallPutPos(balls_[ball].position, spot);
  return !GetOverlappedBallIndex(ball);
}

CDNumber CPoolSnooker::Clearance(int ball, int other) const {
  constexpr CDNumber kGap(0.001F);
  // Two balls touch when their centres are two radii apart. With a radius of 1 and centres 1.2
  // apart in y, the root of 4 - 1.44 is 1.6, so the result is 1.601. The balls must be less than
  // two radii apart in y, as overlapping ones are.
  return sqrt((field_.radiusSquared << 2) - sqr(PointOf(other).y - PointOf(ball).y)) + kGap;
}

// Tries the nearer of the next gaps on either side, until one side runs into its cushion; from then on only the other.
void CPoolSnooker::SlideFromSpot(int ball) {
  // A reference, so each assignment to `x` in the loop moves the ball itself, and the next overlap
  // test sees it there.
  CDNumber& x = balls_[ball].position.x;
  const CDNumber spotX = x;
  // Needs an overlap to start from. GetBallFromHole slides a ball only after its own spot was
  // found taken.
  const int occupant = *GetOverlappedBallIndex(ball);
  CDNumber left = PointOf(occupant).x - Clearance(ball, occupant);
  CDNumber right = PointOf(occupant).x + Clearance(ball, occupant);
  std::optional<bool> mustGoLeft;
  while (true) {
    // A tie goes left. With radius 1 and both balls at x = 5, the gaps are at 2.999 and 7.001, so
    // 2.999 is tried. If a ball at x = 2 blocks it, `left` becomes -0.001, and 7.001 is now the
    // nearer.
    const bool goesLeft = mustGoLeft.value_or(spotX - left <= right - spotX);
    x = goesLeft ? left : right;
    const auto other = GetOverlappedBallIndex(ball);
    if (!other) return;
    if (goesLeft) {
      left = PointOf(*other).x - Clearance(ball, *other);
    } else {
      right = PointOf(*other).x + Clearance(ball, *other);
    }
    const bool meetsCushion = goesLeft ? left < -field_.limit.x : right > field_.limit.x;
    // Set once and never changed, so a side that has run into its cushion is not tried again.
    if (meetsCushion && !mustGoLeft) mustGoLeft = !goesLeft;
  }
}

void CPoolSnooker::OnCollBall(int who, int whom, CDNumber speed) {
  Table::OnCollBall(who, whom, speed);
  if (who == kCueBall && summary_.firstContact == 0) summary_.firstContact = static_cast<std::uint8_t>(whom);
  if (who == kCueBall) summary_.touches[whom] |= CSnookerInfo::kTouchedCueBall;
  if (whom == kCueBall) summary_.touches[who] |= CSnookerInfo::kTouchedCueBall;
}

void CPoolSnooker::OnCollBoundary(int ball, int cushion, CDNumber speed) {
  Table::OnCollBoundary(ball, cushion, speed);
  SummariseCushion(summary_, ball);
  // Cushion n takes bit n + 1, so cushion 2 sets 8 and bit 0 is never set by a cushion.
  summary_.touches[ball] |= 1U << (cushion + 1);
}

void CPoolSnooker::OnBallInHole(int ball, int pocket) {
  Table::OnBallInHole(ball, pocket);
  if (ball == kCueBall) {
    summary_.cuePocketed = 1;
    return;
  }
  // Zero means that nothing has been pocketed yet. The cue ball has returned above, so it is never
  // recorded here.
  if (summary_.firstPocketed == 0) summary_.firstPocketed = static_cast<std::uint8_t>(ball);
  ++(ball < kFirstColour ? summary_.redsPocketed : summary_.coloursPocketed);
}

int CPoolSnooker::GetMinColorBallIndex(bool redsFirst) const {
  if (redsFirst && Balls().IsAnyOnPool(kCueBall, kFirstColour)) return -1;
  for (int colour = kFirstColour; colour < kSnookerBallCount; ++colour) {
    if (IsBallOnPool(colour)) return colour;
  }
  return -1;
}

TryHitResult CPoolSnooker::DoDirectCueHitInternal(CountingEvent& balls, const TryHitInfoForInput& input) const {
  // Under other rules the target stays -1. Open gives a colour only when the reds are gone, while
  // LowestColour gives one regardless of them.
  const bool needsColour = input.rule == TryRule::Open || input.rule == TryRule::LowestColour;
  const int targetColour = needsColour ? GetMinColorBallIndex(input.rule == TryRule::Open) : -1;
  return CCollEventForSnookerTry(balls, input, targetColour).EventDoDirectCueHitInternal(field_);
}

}  // namespace KQBASE
