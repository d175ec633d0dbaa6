#pragma once

#include <cstdint>

#include "physics/TableSizes.h"

// The plain records that cross `CPoolBase`. Floats are in view units, measured from the table's centre.

struct VectorF2 {
  float x = 0;
  float y = 0;

  friend bool operator==(const VectorF2&, const VectorF2&) = default;
};

/// What the cue adds to a strike.
struct HitParamSp {
  float powerFactor = 1;
  float spinFactor = 1;
  std::uint8_t flatLaunch = 0;  ///< nonzero removes the vertical part of the cue ball's launch velocity
};

/// Which balls `CPoolBase::GetBallOut` returns to the table: groups in the low byte or, when that is 0, single balls.
struct OutBallInfo {
  static constexpr std::uint8_t kSolids = 1;   ///< pool: the solids pocketed in this shot
  static constexpr std::uint8_t kStripes = 2;  ///< pool: the stripes pocketed in this shot
  static constexpr std::uint8_t kBlack = 4;    ///< pool: the black, when pocketed in this shot
  static constexpr std::uint8_t kReds = 1;     ///< snooker: the reds pocketed in this shot
  static constexpr std::uint8_t kColours = 2;  ///< snooker: the colours pocketed in this shot
  static constexpr std::uint8_t kDecider = 4;  ///< snooker: only puts the cue ball and the black at the two ends
  static constexpr std::uint8_t kFloor = 8;    ///< the balls on the floor

  /// Bit 16 + i selects ball i of 0 to 15, and bit 8 + k snooker's colour 16 + k.
  std::uint32_t value = 0;

  /// The request for the balls whose bits are set in `mask`, bit i for ball i.
  static constexpr OutBallInfo OfBalls(std::uint32_t mask) { return {mask << 16 | (mask >> 16 & 0xFF) << 8}; }

  constexpr std::uint8_t Groups() const { return static_cast<std::uint8_t>(value); }
  constexpr std::uint32_t BallMask() const { return value >> 16 | (value >> 8 & 0xFF) << 16; }
};

/// A cushion's outline: points 1 and 2 bound its face, and points 0 and 3 end its pocket jaws.
struct BoundaryInfo {
  VectorF2 points[4];
};

/// A cushion for drawing: start and end of its three lines, and the arcs that round its two corners (zero on pool).
struct BoundaryInfoEx {
  struct Arc {
    float x = 0;
    float y = 0;
    float radius = 0;
  };

  VectorF2 points[6];
  Arc arcs[2];
};

struct HoleInfo {
  float x = 0;
  float y = 0;
  float radius = 0;
};

/// Sizes in bytes of the records that `PackageHitParams`, `PackageBalls` and `SaveBalls` write.
inline constexpr unsigned kHitParamsSize = 52;
inline constexpr unsigned kPackagedBallSize = 156;
inline constexpr unsigned kSavedBallsHeaderSize = 4;
inline constexpr unsigned kSavedBallSize = 20;

/// Bits of a shot summary's `cueCushions`.
inline constexpr std::uint8_t kCueCushionAfterContact = 1;
inline constexpr std::uint8_t kCueCushionBeforeContact = 2;

/// What happened in a shot on the pool table. Every strike zeroes it. Yes or no is 1 or 0; "no ball" is 0.
struct CPoolInfo {
  std::uint8_t cushionBallCount = 0;  ///< balls that touched a cushion after the cue ball's first contact
  std::uint8_t cueCushions = 0;
  std::uint8_t blackPocketed = 0;
  std::uint8_t cuePocketed = 0;
  std::uint8_t solidsPocketed = 0;
  std::uint8_t stripesPocketed = 0;
  std::uint8_t firstPocketed = 0;                     ///< neither the cue ball nor the black
  std::uint8_t firstContact = 0;                      ///< the first ball the cue ball touched
  std::uint16_t touchedByCue = 0;                     ///< bit i for ball i
  std::uint8_t cushionsTouched[kPoolBallCount] = {};  ///< per ball, bit c for cushion c
  std::uint8_t cueOnFloor = 0;
  std::uint8_t blackOnFloor = 0;
  std::uint8_t solidsOnFloor = 0;
  std::uint8_t stripesOnFloor = 0;
};

/// What happened in a shot on the snooker table.
struct CSnookerInfo {
  static constexpr std::uint8_t kTouchedCueBall = 1;

  std::uint8_t cushionBallCount = 0;
  std::uint8_t cueCushions = 0;
  std::uint8_t cuePocketed = 0;
  std::uint8_t redsPocketed = 0;
  std::uint8_t coloursPocketed = 0;
  std::uint8_t firstPocketed = 0;  ///< not the cue ball
  std::uint8_t firstContact = 0;
  std::uint8_t unused = 0;
  std::uint8_t touches[kSnookerBallCount] = {};  ///< per ball, `kTouchedCueBall` and bit c + 1 for cushion c
};

inline constexpr unsigned kShotSummarySize = 30;
static_assert(sizeof(CPoolInfo) == kShotSummarySize && sizeof(CSnookerInfo) == kShotSummarySize);
