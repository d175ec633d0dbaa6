#pragma once

#include <optional>
#include <vector>

#include "rules/robot/RobotGeometry.h"

class CPoolBase;

namespace HERO_ZONE {

HEROVECTOR3 BallPosition(const CPoolBase& table, int ball);

// The object balls on a table at one moment, for testing which runs are free. The cue ball is never an obstacle.
class BallLayout {
 public:
  BallLayout(const CPoolBase& table, float ballRadius);

  // No ball other than `except` is in the way of a run from `from` to `to`.
  bool IsClear(const HEROVECTOR3& from, const HEROVECTOR3& to, int except) const;

  // The point nearest the centre of `target`, and at most `reach` from it, to which the run from `from` is clear.
  std::optional<HEROVECTOR3> FindThinLine(const HEROVECTOR3& from, int target, const HEROVECTOR3& centre,
                                          float reach) const;

 private:
  struct Ball {
    int number;
    HEROVECTOR3 position;
  };

  std::vector<Ball> balls_;
  float ballRadius_;
};

}  // namespace HERO_ZONE
