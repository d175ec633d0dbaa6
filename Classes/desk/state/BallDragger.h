#pragma once

#include <string>

#include "desk/view/DeskTypes.h"
#include "engine/core/Geometry.h"

class DeskLayer;

// The stage editor's hand: takes balls from the palette, moves them, and discards those left on a bad spot. Object
// balls stay numbered from 1 in the order of their roles; "BallChangeIndex" and "BallDelIndex" report the changes.
class BallDragger {
 public:
  explicit BallDragger(DeskLayer& desk) : desk_(desk) {}

  // Each returns whether the editor is on, in which case the touch is spent.
  bool MoveBallBegan(engine::Vec2 point);
  bool MoveBallMoved(engine::Vec2 point);
  bool MoveBallEnded();

 private:
  static constexpr int kNoBall = -1;

  int PlacedBallAt(engine::Vec2 point) const;
  int TakeFromPalette(engine::Vec2 point);
  int Insert(PuzzleBallType role, engine::Vec2 point);
  void Discard(int ball);
  void Place(int ball, PuzzleBallType role, engine::Vec2 point);
  void TakeOff(int ball);
  // Returns the entry for the notification.
  std::string Renumber(int from, int to);

  DeskLayer& desk_;
  int dragged_ = kNoBall;
};
