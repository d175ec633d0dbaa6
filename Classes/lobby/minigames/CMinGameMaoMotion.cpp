// The pile of balls under the claw, and the row of past results.
#include <fmt/format.h>

#include <cstdlib>

#include "framework/ui/UiKit.h"
#include "lobby/minigames/CMinGameMao.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr std::size_t kShownResults = 7;
constexpr float kRowX = 189, kRowPitch = 52, kBallRowY = 165, kMarkRowY = 137;

// Gives whole numbers from 0 to below - 1, so Random(10) is at most 9; below must not be zero.
float Random(long below) { return static_cast<float>(lrand48() % below); }

}  // namespace

void CMinGameMao::MoveBall(int index, Vec2 target, float seconds) {
  Sprite& ball = *pile_[static_cast<std::size_t>(index)];
  // The earlier move has to end first, or two moves would set one ball's position at the same
  // time.
  ball.StopAllActions();
  ball.RunAction(Spawn(MoveTo(seconds, target), RotateBy(seconds, 10 - Random(20))));
}

// x shifts by -4 to 5 and y by 0 to 2 from where each ball is now, so repeated calls let the pile
// drift until BallActionDown sends it to places worked out from the index.
void CMinGameMao::BallActionUp() {
  for (int i = 0; i < static_cast<int>(pile_.size()); ++i) {
    const Vec2 at = pile_[static_cast<std::size_t>(i)]->GetPosition();
    MoveBall(i, {at.x + 5 - Random(10), at.y + Random(3)}, 0.4f);
  }
}

// The first half sinks by up to 9 while the rest rises by up to 9; BallActionLeft swaps the two.
// With 7 balls the first half is 3.
void CMinGameMao::BallActionRight() {
  const int half = static_cast<int>(pile_.size()) / 2;
  for (int i = 0; i < static_cast<int>(pile_.size()); ++i) {
    const Vec2 at = pile_[static_cast<std::size_t>(i)]->GetPosition();
    MoveBall(i, i < half ? Vec2(at.x + Random(3), at.y - Random(10)) : Vec2(at.x - Random(3), at.y + Random(10)), 0.6f);
  }
}

void CMinGameMao::BallActionLeft() {
  const int half = static_cast<int>(pile_.size()) / 2;
  for (int i = 0; i < static_cast<int>(pile_.size()); ++i) {
    const Vec2 at = pile_[static_cast<std::size_t>(i)]->GetPosition();
    MoveBall(i, i < half ? Vec2(at.x - Random(3), at.y + Random(10)) : Vec2(at.x + Random(3), at.y - Random(10)), 0.6f);
  }
}

void CMinGameMao::BallActionDown() {
  for (int i = 0; i < static_cast<int>(pile_.size()); ++i)
    MoveBall(i, {120 + Random(15) + 15 * static_cast<float>(i), 268 + Random(16)}, 0.4f);
}

void CMinGameMao::PlacePile() {
  for (std::size_t i = 0; i < pile_.size(); ++i)
    pile_[i]->SetPosition({148 + Random(10) + 13 * static_cast<float>(i), 268 + Random(20)});
}

// Slot 3 lies at 189 + 3 × 52 = 345. Marks are reached by the ball's index, so there must be no
// fewer of them.
void CMinGameMao::PlaceRow(std::size_t count) {
  for (std::size_t i = 0; i < std::min(count, row_.balls.size()); ++i) {
    const float x = kRowX + kRowPitch * static_cast<float>(i);
    row_.balls[i]->SetPosition({x, kBallRowY});
    row_.marks[i]->SetPosition({x, kMarkRowY});
  }
}

// Results beyond the seventh slot would lie hidden under it, and a win mark of theirs would show through.
void CMinGameMao::PushRow(int ball, bool won) {
  row_.balls.insert(row_.balls.begin(),
                    machine_->Add<Sprite>({.z = 1, .scale = 0.56f}, fmt::format("BingBall_No_{:02}.png", ball)));
  // A loss gets a mark too, a hidden one, so that balls and marks stay paired by index.
  row_.marks.insert(row_.marks.begin(), overlay_->Add<Sprite>({.z = 3, .visible = won}, "Toys_Brow.png"));
  while (row_.balls.size() > kShownResults) {
    row_.balls.back()->RemoveFromParent();
    row_.marks.back()->RemoveFromParent();
    row_.balls.pop_back();
    row_.marks.pop_back();
  }
  PlaceRow(6);
}
