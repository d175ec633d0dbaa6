#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "desk/screen/DeskScreen.h"
#include "engine/core/Geometry.h"
#include "engine/services/AudioDevice.h"

// A potted ball on its way into the pocket and along the rail.
struct BallInLine {
  enum class State : std::int8_t { Gone = -10, Dropping = -1, Waiting = 0, Entering = 1, Rolling = 2, Resting = 3 };
  struct Drop {
    std::array<engine::Vec2, 4> curve{};
    int steps = 0;
    int step = 1;
  };

  std::uint8_t ball = 0;
  State state = State::Waiting;
  engine::Vec2 position{};
  // How it has turned since it left the table, as GL takes a matrix.
  std::array<float, 16> roll{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float scale = 1;
  float slowing = 0;  // points a frame taken off the rolling speed
  Drop drop{};
  engine::EffectId sound = 0;

  bool IsShown() const { return state != State::Gone && state != State::Waiting; }
};

// Moves the potted balls, a frame at a time, and plays their sounds. It draws nothing.
class PocketStrip {
 public:
  struct Rail {
    StripLayout layout = StripLayout::Right;
    engine::Vec2 screenCenter{};
    float tableScale = 1;
    bool exists = true;  // without a rail, a ball is gone once it has dropped
  };

  static constexpr int kFastestPace = 5;

  PocketStrip() = default;
  PocketStrip(const PocketStrip&) = delete;
  PocketStrip& operator=(const PocketStrip&) = delete;

  void SetRail(const Rail& rail) { rail_ = rail; }
  // In order of arrival.
  const std::vector<BallInLine>& Balls() const { return balls_; }
  const BallInLine* Find(int ball) const;

  // Drops the ball from `from` along the curve. `pace` is 0 (slowest) to kFastestPace.
  void Drop(int ball, engine::Vec2 from, const std::array<engine::Vec2, 3>& curve, int pace);
  void RollIn(int ball);
  // Replaces the strip by these balls, at rest.
  void LineUp(const std::vector<int>& balls);
  // The balls behind it close the gap.
  void Remove(int ball);
  void Clear();

  void Step();
  // Where the ball that came `place`th rests, counted from 0.
  engine::Vec2 SlotPosition(int place) const;

 private:
  float BallScale() const;
  engine::Vec2 RailStart() const;
  void StepDrop(BallInLine& entry) const;
  void StartEntering(BallInLine& entry) const;
  void StepEntering(BallInLine& entry) const;
  void StepRolling(BallInLine& entry, int place) const;

  Rail rail_;
  std::vector<BallInLine> balls_;
};
