/*
 * Decides by geometry whether the player is snookered. The balls on the table are split into those
 * that are on and those in the way, and from each possible place of the cue ball a straight run to
 * both edges of each ball on is tested. The first ball seen in full settles it.
 */
#include "standin/table/referee/Snookered.h"

#include <algorithm>

#include "rules/snooker/CSkqAI.h"

namespace standin {
namespace {

using namespace MPLOGIC_SKQ;

constexpr float kRadius = kSnookerViewSize.ballRadius;

struct Balls {
  std::vector<SKQVECTOR2> on;
  std::vector<SKQVECTOR2> others;
};

Balls SortBalls(const CSkqGame& game) {
  CSkqPoolStatus status = game.Status();
  // Set on a copy of the status, so that a free ball does not count as on and the game itself
  // stays unchanged.
  status.deskStatus = SkqDeskStatus::Open;
  Balls balls;
  for (int ball = kFirstRed; ball < kSnookerBallCount; ++ball) {
    if (!game.Table().IsBallOnPool(ball)) continue;
    const bool isOn = status.IsTarget(ball, game.GetMinColorBallIndex(), CSkqPoolStatus::kNoBall);
    (isOn ? balls.on : balls.others).push_back(HERO_ZONE::BallPosition(game.Table(), ball));
  }
  return balls;
}

bool SeesBothEdges(const SKQVECTOR2& cue, const SKQVECTOR2& ball, const std::vector<SKQVECTOR2>& obstacles) {
  // Two touching balls have their centres two radii apart, so these points are where the cue
  // ball's centre would be at the thinnest hit on either side. When there are none, the ball
  // counts as seen.
  const auto edges = HERO_ZONE::TangentPoints(cue - ball, 2 * kRadius);
  return !edges || std::ranges::all_of(*edges, [&](const SKQVECTOR2& edge) {
    const HERO_ZONE::Corridor run(cue, {ball.x + edge.x, ball.y + edge.y}, kRadius);
    return std::ranges::none_of(obstacles, [&](const SKQVECTOR2& obstacle) { return run.IsBlockedBy(obstacle); });
  });
}

std::vector<SKQVECTOR2> CuePlaces(const CPoolBase& table) {
  if (!table.IsCueBallInHand()) return {HERO_ZONE::BallPosition(table, kCueBall)};
  constexpr int kRings = 8;
  const SnookerMarkings marks({kSnookerViewSize.length, kSnookerViewSize.width});
  std::vector<SKQVECTOR2> places;
  for (int ring = 1; ring <= kRings; ++ring) {
    // Ring 4 starts at half the radius of the D and ring 8 on its edge.
    const SKQVECTOR2 start{marks.baulkX, -marks.dRadius * static_cast<float>(ring) / kRings};
    // Steps of 10 degrees with both ends included make 19 places a ring, 152 in all.
    for (int degrees = 0; degrees <= 180; degrees += 10)
      places.push_back(HERO_ZONE::Turned(start, {marks.baulkX, 0}, static_cast<float>(degrees)));
  }
  return places;
}

}  // namespace

bool IsSnookered(const CSkqGame& game) {
  const Balls balls = SortBalls(game);
  for (const SKQVECTOR2& cue : CuePlaces(game.Table()))
    for (const SKQVECTOR2& ball : balls.on)
      if (SeesBothEdges(cue, ball, balls.others)) return false;
  // Without any ball on nothing can be hidden, so the answer is no.
  return !balls.on.empty();
}

}  // namespace standin
