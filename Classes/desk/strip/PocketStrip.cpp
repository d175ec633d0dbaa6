/*
 * Moves each potted ball a frame at a time through a chain of states: it drops along a curve,
 * waits for the rail, enters it, rolls to its slot and rests there. Step walks the balls in order
 * of arrival and counts places as it goes, so the order of the vector decides both who enters next
 * and where a ball stops. The rail must be set before LineUp, which computes positions at once.
 * The sound id stays in the entry so that stopping or removing a ball can end its rolling noise.
 */
#include "desk/strip/PocketStrip.h"

#include "desk/balls/BallPainter.h"
#include "desk/view/DeskSounds.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"

using engine::Vec2;
using State = BallInLine::State;

namespace {

// From the screen's centre.
struct RailShape {
  Vec2 entry;
  Vec2 start;
  Vec2 direction;
};
constexpr RailShape kRails[] = {
    {{-500, 115}, {-525, 90}, {0, -1}},
    {{-305, -280}, {-280, -305}, {1, 0}},
    {{500, 115}, {525, 90}, {0, -1}},
};

constexpr float kRailScale = 0.9F;
// Distances along the rail from its start, before BallScale: place 0 lies at 386, place 1 at 358,
// place 2 at 330.
constexpr float kFirstSlot = 386;
constexpr float kSlotPitch = 28;
constexpr float kBallRadius = 12.6F;
constexpr int kSlowestDropSteps = 30;
constexpr float kDropShrink = 0.1F;
// Points a frame.
constexpr float kEnteringSpeed = std::numbers::sqrt2_v<float>;
constexpr float kFastestRoll = 3;
constexpr float kSlowestRoll = 0.6F;
constexpr float kFriction = 0.008F;

// The enum's value is the index, so kRails must keep the order of StripLayout.
const RailShape& ShapeOf(StripLayout layout) { return kRails[static_cast<int>(layout)]; }

void Silence(BallInLine& entry) {
  // The id is zeroed as it is used, so a second call for the same ball does nothing.
  if (entry.sound) GameConfig::getInstance()->StopEffect(std::exchange(entry.sound, 0));
}

void RollTo(BallInLine& entry, Vec2 point) {
  // The turn comes from the old position, so it must be worked out before the position is
  // overwritten.
  entry.roll = Compose(entry.roll, RollOf(point - entry.position, kBallRadius * entry.scale));
  entry.position = point;
}

// Returns whether it has arrived.
bool RollTowards(BallInLine& entry, Vec2 goal, float speed) {
  // Testing before moving lands the ball exactly on the goal, and a distance of zero never reaches
  // Normalized.
  const bool arrives = entry.position.DistanceTo(goal) <= speed;
  RollTo(entry, arrives ? goal : entry.position + (goal - entry.position).Normalized() * speed);
  return arrives;
}

}  // namespace

float PocketStrip::BallScale() const { return rail_.tableScale * kRailScale; }

Vec2 PocketStrip::RailStart() const { return rail_.screenCenter + ShapeOf(rail_.layout).start; }

Vec2 PocketStrip::SlotPosition(int place) const {
  const float distance = (kFirstSlot - kSlotPitch * static_cast<float>(place)) * BallScale();
  return RailStart() + ShapeOf(rail_.layout).direction * distance;
}

const BallInLine* PocketStrip::Find(int ball) const {
  const auto entry = std::ranges::find(balls_, ball, &BallInLine::ball);
  return entry == balls_.end() ? nullptr : &*entry;
}

void PocketStrip::Drop(int ball, Vec2 from, const std::array<Vec2, 3>& curve, int pace) {
  // RollIn appends, so the new entry is the last one.
  RollIn(ball);
  BallInLine& entry = balls_.back();
  entry.state = State::Dropping;
  entry.position = from;
  // Integer division: pace 0 gives 30 steps, pace 5 gives 180 / 11 = 16.
  entry.drop = {.curve = {from, curve[0], curve[1], curve[2]}, .steps = kSlowestDropSteps * 6 / (6 + pace)};
}

void PocketStrip::RollIn(int ball) {
  // A ball is in the strip at most once; a repeat starts over at the end of the line.
  Remove(ball);
  balls_.push_back({.ball = static_cast<std::uint8_t>(ball)});
}

void PocketStrip::LineUp(const std::vector<int>& balls) {
  Clear();
  for (const int ball : balls) {
    balls_.push_back({.ball = static_cast<std::uint8_t>(ball),
                      .state = State::Resting,
                      .position = SlotPosition(static_cast<int>(balls_.size())),
                      .scale = BallScale()});
  }
}

void PocketStrip::Remove(int ball) {
  const auto entry = std::ranges::find(balls_, ball, &BallInLine::ball);
  if (entry == balls_.end()) return;
  Silence(*entry);
  // Resting balls behind the gap roll again and keep their earlier slowing. Rolling ones need no
  // change, as their goal is worked out anew each frame.
  for (auto behind = balls_.erase(entry); behind != balls_.end(); ++behind) {
    if (behind->state == State::Resting) behind->state = State::Rolling;
  }
}

void PocketStrip::Clear() {
  for (BallInLine& entry : balls_) Silence(entry);
  balls_.clear();
}

void PocketStrip::Step() {
  // Balls take the rail one at a time, in the order they were potted.
  bool entryTaken = false;
  int place = 0;
  for (BallInLine& entry : balls_) {
    switch (entry.state) {
      case State::Dropping:
        StepDrop(entry);
        break;
      case State::Waiting:
        if (!entryTaken) StartEntering(entry);
        break;
      case State::Entering:
        StepEntering(entry);
        break;
      case State::Rolling:
        StepRolling(entry, place);
        break;
      case State::Resting:
      case State::Gone:
        break;
    }
    // This looks at the state after the switch: a ball that has just finished entering counts as a
    // place, and the next waiting ball may start in the same frame. A ball still dropping holds
    // back those behind it.
    if (entry.state == State::Rolling || entry.state == State::Resting) {
      ++place;
    } else if (entry.state != State::Gone) {
      entryTaken = true;
    }
  }
}

void PocketStrip::StepDrop(BallInLine& entry) const {
  const auto& [from, first, second, end] = entry.drop.curve;
  const float t = std::min(static_cast<float>(entry.drop.step) / static_cast<float>(entry.drop.steps), 1.0F);
  RollTo(entry, {JxTool::bezieratLine(from.x, first.x, second.x, end.x, t),
                 JxTool::bezieratLine(from.y, first.y, second.y, end.y, t)});
  entry.scale = 1 - t * kDropShrink;
  // Compares before counting up, so 30 steps take 31 frames, the last one still at the curve's
  // end.
  if (entry.drop.step++ > entry.drop.steps) entry.state = rail_.exists ? State::Waiting : State::Gone;
}

void PocketStrip::StartEntering(BallInLine& entry) const {
  entry.state = State::Entering;
  // Set directly, not through RollTo, so the jump to the rail doesn't turn the ball.
  entry.position = rail_.screenCenter + ShapeOf(rail_.layout).entry;
  entry.scale = BallScale();
  entry.sound = GameConfig::getInstance()->PlayEffect(desk_sound::kRolling);
}

void PocketStrip::StepEntering(BallInLine& entry) const {
  if (RollTowards(entry, RailStart(), kEnteringSpeed)) entry.state = State::Rolling;
}

void PocketStrip::StepRolling(BallInLine& entry, int place) const {
  // Falls from 3 by 0.008 a frame and reaches the floor of 0.6 after 300 frames.
  const float speed = std::max(kFastestRoll - entry.slowing, kSlowestRoll);
  entry.slowing += kFriction;
  if (!RollTowards(entry, SlotPosition(place), speed)) return;
  Silence(entry);
  entry.state = State::Resting;
  const bool first = place == 0;
  // Place 0 meets the end of the rail, later places meet the ball ahead. A ball that closes a gap
  // is heard again here.
  GameConfig::getInstance()->PlayEffectEx(first ? desk_sound::kCushion : desk_sound::kBall, first ? 0.1F : 0.05F);
}
