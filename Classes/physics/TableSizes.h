#pragma once

// The numbers that every user of a table must agree on. Peers that size a table one bit apart play different games.

inline constexpr int kPoolBallCount = 16;
inline constexpr int kSnookerBallCount = 22;
inline constexpr int kMaxBallCount = kSnookerBallCount;
inline constexpr int kPocketCount = 6;
inline constexpr int kCushionCount = 6;

inline constexpr int kCueBall = 0;
inline constexpr int kFirstSolid = 1;
inline constexpr int kEightBall = 8;
inline constexpr int kFirstStripe = 9;
inline constexpr int kFirstRed = 1;
inline constexpr int kFirstColour = 16;  // yellow, green, brown, blue, pink, black
inline constexpr int kSnookerBlack = 21;

/// Seconds that one `CPoolBase::Next` simulates.
inline constexpr float kTableStepSeconds = 0.017F;

/// The playing length and width and the ball radius.
struct TableSize {
  float length = 0;
  float width = 0;
  float ballRadius = 0;
};

/// View units in one stage unit.
inline constexpr float kViewUnitsPerStageUnit = 0.1F;

/// Pool table type 3 and types 0 to 2, in stage units.
inline constexpr TableSize kPoolType3StageSize{614.3774F, 307.13287F, 9.72F};
inline constexpr TableSize kPoolStageSize{603.0F, 305.0F, 10.8F};

/// The ball radius of type 3 in view units. It must be this product, which is not the float 0.972.
inline constexpr float kPoolType3BallRadius = kPoolType3StageSize.ballRadius * kViewUnitsPerStageUnit;

/// Pool table type 3, types 0 to 2 and the snooker table, in view units as `InitPool` and `InitPoolEx` take them.
inline constexpr TableSize kPoolType3ViewSize{kPoolType3StageSize.length * kViewUnitsPerStageUnit,
                                              kPoolType3StageSize.width* kViewUnitsPerStageUnit, kPoolType3BallRadius};
inline constexpr TableSize kPoolViewSize{60.3F, 30.5F, 1.08F};
inline constexpr TableSize kSnookerViewSize{932.0F, 464.0F, 11.88F};

constexpr TableSize PoolStageSize(int type) { return type == 3 ? kPoolType3StageSize : kPoolStageSize; }
constexpr TableSize PoolViewSize(int type) { return type == 3 ? kPoolType3ViewSize : kPoolViewSize; }
