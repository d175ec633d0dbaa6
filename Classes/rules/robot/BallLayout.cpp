/*
 * Takes a snapshot of the object balls and tests straight runs against it with a Corridor. Balls
 * that move later are not noticed.
 */
#include "rules/robot/BallLayout.h"

#include <algorithm>

#include "physics/CPoolBase.h"

namespace HERO_ZONE {

HEROVECTOR3 BallPosition(const CPoolBase& table, int ball) {
  float position[3];
  table.GetBallPos(ball, &position);
  return {position[0], position[1], position[2]};
}

BallLayout::BallLayout(const CPoolBase& table, float ballRadius) : ballRadius_(ballRadius) {
  // Starts at 1 to leave out the cue ball.
  for (int ball = 1; ball < table.GetBallCount(); ++ball)
    if (table.IsBallOnPool(ball)) balls_.push_back({ball, BallPosition(table, ball)});
}

bool BallLayout::IsClear(const HEROVECTOR3& from, const HEROVECTOR3& to, int except) const {
  const Corridor run(from, to, ballRadius_);
  return std::ranges::none_of(
      balls_, [&](const Ball& ball) { return ball.number != except && run.IsBlockedBy(ball.position); });
}

std::optional<HEROVECTOR3> BallLayout::FindThinLine(const HEROVECTOR3& from, int target, const HEROVECTOR3& centre,
                                                    float reach) const {
  constexpr int kStepsPerSide = 10;
  if (IsClear(from, centre, target)) return centre;
  // TangentPoints works relative to the circle's centre, so its points are offsets to add to it.
  // There are none when `from` lies within `reach`.
  const auto edges = TangentPoints(from - centre, reach);
  if (!edges) return std::nullopt;
  for (int step = 1; step <= kStepsPerSide; ++step) {
    // Moves outwards on both sides in tenths, so the first clear point is the least off centre:
    // with a reach of 0.5 the offsets are 0.05, 0.1 and so on.
    const float share = static_cast<float>(step) / kStepsPerSide;
    for (const HEROVECTOR3& edge : *edges) {
      const HEROVECTOR3 point{centre.x + edge.x * share, centre.y + edge.y * share};
      if (IsClear(from, point, target)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace HERO_ZONE
