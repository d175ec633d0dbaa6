#pragma once

#include <cstdint>

#include "physics/PredictionRecords.h"
#include "rules/robot/RobotGeometry.h"

// The parameters and records of the robots' shot search.
namespace HERO_ZONE {

// The table's size in stage units; a stage value times `scale` is in view units.
struct AIPoolParam {
  float length = kPoolStageSize.length;
  float width = kPoolStageSize.width;
  float radius = kPoolStageSize.ballRadius;
  float scale = kViewUnitsPerStageUnit;

  float BallRadius() const { return radius * scale; }
  float Diagonal() const { return HEROVECTOR3{length * scale, width * scale}.Length(); }
  // A cue ball in hand that may not go anywhere lies at or behind this x.
  float HeadLine() const { return -(length * scale) * 0.25f - 0.00001f; }
  float SideLimit() const { return (width * 0.5f - radius) * scale - 0.00001f; }
  // How far a ball's centre gets from the table centre, in whole stage units.
  int ReachX() const { return static_cast<int>(length * 0.5f - radius); }
  int ReachY() const { return static_cast<int>(width * 0.5f - radius); }
};

// A robot's strength. A "fool" shot is one played with a deliberate aim error.
struct CHeroAIParam {
  static constexpr std::int16_t kFullRate = 1000;

  std::int16_t RobotIQ = 500;                   // 0-1000: a prediction follows a shot for RobotIQ / 10 + 10 steps
  std::int16_t SmartRate = 900;                 // chance in thousandths that a shot is played exactly
  std::uint8_t CalcIgnoreHitBoundaryTimes = 1;  // cushion contacts that do not yet start the prediction budget
  std::uint8_t HitBoundaryReduceRate = 0;       // percent cut from a budget that starts at a cushion
  std::uint8_t UseHitPoint = 0;                 // nonzero: tries spin to get position for the next shot
  std::uint8_t MaxComboToFool = 0;              // nonzero: every shot after this many pots in a row is a fool shot
  std::int16_t MinFoolDegree = -1;              // tenths of a degree; negative: both follow from SmartRate
  std::int16_t MaxFoolDegree = -1;
};

// The balls a robot plays for: also the rule mode of its predictions.
enum PoolGroup : int { kAnyBall = 0, kSolids = 1, kStripes = 2, kBlackOnly = 3, kNoRule = 4 };

inline constexpr std::uint8_t kNone = 255;  // no ball, no pocket
inline constexpr int kDirect = -1;          // the reflection of a shot that uses no cushion

// False for kNone and any other number that names no pocket.
constexpr bool IsPocket(int pocket) { return pocket >= 0 && pocket < kPocketCount; }

struct tacticNodeBase {
  float cost = 0;
  int target = 0;
  int pocket = 0;
  float pocketDistance = 0;
  float cutCosine = -1;
  float middleFactor = 0;  // how much along the rail the ball comes to a middle pocket; 0 for corners

  void CalcView(const AIPoolParam& pool);
  bool operator<(const tacticNodeBase& other) const { return cost < other.cost; }
};

// A candidate shot.
struct tacticNode : tacticNodeBase {
  int reflection = kDirect;  // else the number of its point of GetReflectionPos
  HEROVECTOR3 aim;           // the contact point, or the cushion point of a bank shot

  bool IsBank() const { return reflection != kDirect; }
  void Clear();
};

// The best near miss met while candidates were being adjusted.
struct tacticNodeBackOff : tacticNode {
  enum Level : int { kEmpty, kLegalHit, kOtherBall, kOtherPocket };
  Level level = kEmpty;

  // Keeps `node` when its prediction's verdict ranks above the kept one.
  void Consider(const tacticNode& node, TryVerdict verdict);
};

// A target with an aim point, or with a spot for the cue ball.
struct tacticNodeLite {
  int target = 0;
  int pocket = -1;
  float x = 0;
  float y = 0;
};

struct tacticHitInfo {
  std::uint8_t ball = kNone;
  std::uint8_t pocket = kNone;
};

struct tacticHitParam {
  float power = 0;
  float hitX = 0;
  float hitY = 0;
};

struct tacticHitParamEx : tacticHitParam {
  tacticHitInfo info;
};

enum class TacticKind : std::uint8_t {
  Pot,          // a prediction confirmed it
  Hit,          // a fool shot or a safety
  OtherPocket,  // the target goes into another pocket
  OtherBall,    // another ball goes down first
};

struct tacticResult {
  HEROVECTOR3 aim;
  std::uint8_t target = kNone;
  bool bank = false;
  bool safety = false;  // the shot only has to hit the target
  bool fool = false;
  TacticKind kind = TacticKind::Pot;
  std::uint8_t pocket = kNone;
};

}  // namespace HERO_ZONE
