// The geometry of aiming, in points of the table view.
#pragma once

#include <array>
#include <optional>

#include "desk/rules/PoolBaseEx.h"

enum class CueSpeed : std::uint8_t;

// How far the cue is drawn back at full power.
inline constexpr float kFullBackswing = 100;

// What the player's setting multiplies every turn of the aim by.
float CueSpeedFactor(CueSpeed speed);
// Anticlockwise radians, from -pi to pi.
float SignedAngle(engine::Vec2 from, engine::Vec2 to);
// Beyond 525 % the best cues gain only a fifth.
unsigned DampAimLength(unsigned percent);
// Seconds for the cue to turn between two rotations; 0 when the turn is too small to be seen.
float ArmTurnSeconds(float fromDegrees, float toDegrees);

// One stroke of the aim guide.
struct AimSegment {
  engine::Vec2 start;
  float rotation = 0;  // clockwise degrees
  float length = 0;
};

struct AimScene {
  engine::Vec2 cueBall;
  engine::Vec2 struckBall;  // if the trial met one
  float ballRadius = 0;
  float armRotation = 0;
  bool path = false;
  bool contactLines = false;
  unsigned lengthPercent = 100;
};

// 0 leads to the first contact, 1 and 2 follow the cue ball off the cushions, 3 is its way on from a ball, and 4 the
// struck ball's.
using AimSegments = std::array<std::optional<AimSegment>, 5>;
AimSegments LayOutAimGuide(const PoolBaseEx::AimTrial& trial, const AimScene& scene);
