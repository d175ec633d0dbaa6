/*
 * Turns the touches of the stage editor into changes of the puzzle's role map and of the physics
 * table, which Place and TakeOff keep in step. A touch first settles which ball it holds, then
 * moves that ball, and its end discards the ball if the spot is not valid. Insert opens a gap in
 * the numbers and Discard closes one, both by way of Renumber.
 */
#include "desk/state/BallDragger.h"

#include "desk/view/DeskLayer.h"

using engine::Vec2;

namespace {

constexpr engine::Size kGrip{40, 40};
constexpr char kRenumbered[] = "BallChangeIndex";

}  // namespace

bool BallDragger::MoveBallBegan(Vec2 point) {
  if (!desk_.Puzzle().editing) return false;
  dragged_ = PlacedBallAt(point);
  if (dragged_ == kNoBall) dragged_ = TakeFromPalette(point);
  desk_.V_MoveBall(dragged_);
  return true;
}

bool BallDragger::MoveBallMoved(Vec2 point) {
  if (!desk_.Puzzle().editing) return false;
  if (dragged_ != kNoBall) {
    desk_.Rules().SetBallViewPos(dragged_, point);
    desk_.V_MoveBall(dragged_);
  }
  return true;
}

bool BallDragger::MoveBallEnded() {
  if (!desk_.Puzzle().editing) return false;
  // Lets go of the ball in the same step, so the next touch starts with none.
  const int ball = std::exchange(dragged_, kNoBall);
  if (ball != kNoBall && !desk_.Rules().GetKqGameBase()->IsBallPosValid(ball)) Discard(ball);
  return true;
}

int BallDragger::PlacedBallAt(Vec2 point) const {
  for (const auto& [ball, role] : desk_.Puzzle().roles) {
    if (engine::Rect::Around(point, kGrip).Contains(desk_.Rules().GetBallViewPos(ball))) return ball;
  }
  return kNoBall;
}

int BallDragger::TakeFromPalette(Vec2 point) {
  const DeskPuzzle& puzzle = desk_.Puzzle();
  if (puzzle.palette.front().Contains(point) && !puzzle.roles.contains(kCueBall)) {
    Place(kCueBall, PuzzleBallType::Cue, point);
    return kCueBall;
  }
  // Object balls can use the numbers 1 to kPoolBallCount - 1. Refusing a full set here guarantees
  // Insert a free number at the top.
  if (puzzle.roles.size() - puzzle.roles.count(kCueBall) >= kPoolBallCount - 1) return kNoBall;
  for (std::size_t role = 1; role < puzzle.palette.size(); ++role) {
    if (puzzle.palette[role].Contains(point)) return Insert(static_cast<PuzzleBallType>(role), point);
  }
  return kNoBall;
}

int BallDragger::Insert(PuzzleBallType role, Vec2 point) {
  const auto& roles = desk_.Puzzle().roles;
  const auto comesBefore = [role](const auto& placed) { return placed.first != kCueBall && placed.second <= role; };
  // The new ball goes behind those of its own role. If balls 1, 2 and 3 have roles 1, 1 and 3, a
  // ball of role 2 gets number 3, and the old 3 becomes 4.
  const int index = 1 + static_cast<int>(std::ranges::count_if(roles, comesBefore));
  std::string moves;
  // Runs from the top down, so each ball moves into a number that is already free.
  for (int ball = kPoolBallCount - 2; ball >= index; --ball) {
    if (roles.contains(ball)) moves += Renumber(ball, ball + 1);
  }
  Place(index, role, point);
  PushNotification(kRenumbered, moves);
  return index;
}

void BallDragger::Discard(int ball) {
  TakeOff(ball);
  PushNotification("BallDelIndex", ball);
  if (ball == kCueBall) return;
  std::string moves;
  // Runs upwards, each ball filling the number just vacated. Discarding 2 of 4 balls reports
  // "3-2;4-3;".
  for (int higher = ball + 1; higher < kPoolBallCount; ++higher) {
    if (desk_.Puzzle().roles.contains(higher)) moves += Renumber(higher, higher - 1);
  }
  PushNotification(kRenumbered, moves);
}

void BallDragger::Place(int ball, PuzzleBallType role, Vec2 point) {
  CPoolBase& table = *desk_.Rules().GetKqGameBase();
  desk_.Puzzle().roles[ball] = role;
  table.SetBallStatus(ball, 0);
  desk_.Rules().SetBallViewPos(ball, point);
  table.SetBallStatic(ball, role == PuzzleBallType::Fixed);
}

void BallDragger::TakeOff(int ball) {
  CPoolBase& table = *desk_.Rules().GetKqGameBase();
  desk_.Puzzle().roles.erase(ball);
  table.SetBallStatus(ball, 1);
  table.SetBallStatic(ball, false);
}

std::string BallDragger::Renumber(int from, int to) {
  CPoolBase& table = *desk_.Rules().GetKqGameBase();
  Place(to, desk_.Puzzle().roles.at(from), desk_.Rules().GetBallViewPos(from));
  // Place has marked the ball as on the table and fixed it by its role, so the true values are
  // copied afterwards, and before TakeOff clears the old number. Status 0 means on the table, 1
  // off it.
  table.SetBallStatus(to, !table.IsBallOnPool(from));
  table.SetBallStatic(to, table.IsBallStatic(from));
  TakeOff(from);
  return fmt::format("{}-{};", from, to);
}
