#pragma once

#include <cstdint>

#include "physics/TableSizes.h"

class CPoolBase;

/// How a prediction judges a shot. The pool table refuses modes above 5 and the snooker table those above 3.
enum class TryRule : std::int8_t {
  Open = 0,  ///< pool: no groups yet; snooker: any ball may be hit first
  Solids = 1,
  Stripes = 2,
  BlackOnly = 3,
  None = 4,
  LowestFirst = 5,

  Reds = 1,
  AnyColour = 2,
  LowestColour = 3,
};

enum class TryVerdict : std::int8_t {
  NotRun = -1,  ///< the prediction or the strike was refused
  Foul = 0,
  Success = 1,
  NoSuccess = 2,
  WrongPocket = 3,     ///< the target ball fell into another pocket
  OtherBallFirst = 4,  ///< another ball was pocketed before the target
};

/// The step budget of a prediction that plays on until the balls rest.
inline constexpr std::int16_t kUnlimitedSteps = -1;

/// A ball in a prediction, in view units and view units a second.
struct TryBallInfo {
  std::int32_t onTable = 0;
  float x = 0;
  float y = 0;
  float vx = 0;
  float vy = 0;
};

namespace KQBASE {

/// What a whole-shot prediction notes on its way.
struct TryHitInfoForOutput {
  std::uint8_t cushionTouched = 0;
  std::uint8_t firstContact = 0;  ///< 0 when no ball was hit
};

}  // namespace KQBASE

/// The answer of a whole-shot prediction.
struct TryHitResult : KQBASE::TryHitInfoForOutput {
  TryVerdict verdict = TryVerdict::NotRun;
  std::int8_t detail = -1;  ///< with `NoSuccess`, 1 when the balls came to rest and 0 when the budget ran out; else -1
};

/// Question and answer of `CPoolBase::TryDirectCueHit`.
struct TryHitInfo : TryHitResult {
  std::uint8_t ballCount = 0;  ///< how many of `balls` are wanted
  TryRule rule = TryRule::Open;
  std::int16_t stepBudget = kUnlimitedSteps;
  TryBallInfo balls[kMaxBallCount];  ///< out, unless the verdict is `NotRun` or `Foul`
};

namespace KQBASE {

/// The question of a whole-shot prediction.
struct TryHitInfoForInput {
  std::uint8_t continueAfterSuccess = 0;  ///< 0 stops as soon as the target is pocketed
  TryRule rule = TryRule::Open;
  std::int16_t stepBudget = kUnlimitedSteps;  ///< counted from the first ball contact or the first counted cushion
  std::uint8_t cushionsNotCounted = 0;        ///< cushion contacts that do not yet start the budget
  std::uint8_t cushionCutPercent = 0;         ///< by how much the budget is cut when a cushion starts it
  std::uint8_t targetBall = 0;                ///< 0 is any legal ball
  std::uint8_t targetPocketPlusOne = 0;       ///< 0 is any pocket
};

}  // namespace KQBASE

/// Question and answer of `CPoolBase::TryDirectCueHitEx`.
struct TryHitInfoEx : KQBASE::TryHitInfoForInput, TryHitResult {
  /// A table from `NewPool` that is left as the shot ends, or null to play on light copies, which is faster.
  CPoolBase* privateTable = nullptr;
};

/// One leg of the aiming guide. "None" is -1.
struct TryCollData {
  std::int8_t finished = 0;       ///< the cue ball has stopped, fallen or been pocketed
  std::int8_t cuePocket = -1;     ///< the pocket it fell into
  std::int8_t hitBall = -1;       ///< the ball it hit
  std::int8_t firstCushion = -1;  ///< the cushion it hit before any ball
  TryBallInfo cueContact;         ///< the cue ball just after the ball contact
  TryBallInfo hitContact;         ///< the ball it hit, at the same moment
  TryBallInfo end;                ///< the cue ball at the cushion, at the ball contact, or where it stopped
};
static_assert(sizeof(TryCollData) == 64);
