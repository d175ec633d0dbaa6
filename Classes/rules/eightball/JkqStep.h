#pragma once

#include "rules/common/Equipment.h"
#include "rules/common/StepPackage.h"

namespace MPLOGIC_JKQ {

enum class JkqStepKind : std::int32_t {
  Move = 0,     // point: the cue ball while it is in hand and not placed, else the aim
  Place = 1,    // point
  PickUp = 2,   // point, ignored
  Preview = 3,  // data: the table's packed shot
  Shot = 4,     // data: the table's packed shot
  Item = 5,     // data: JkqItemStep
  Dead = 6,     // the seat has left or run out of time
  Call = 7,     // data: JkqCallStep
};

constexpr rules::StepShape ShapeOf(JkqStepKind kind) {
  return kind <= JkqStepKind::PickUp ? rules::StepShape::Point : rules::StepShape::Data;
}

using JkqItemStep = rules::ItemStep;

struct JkqCallStep {
  static constexpr std::int16_t kAnyBall = -1;

  std::uint16_t pocket = 0;
  std::int16_t ball = kAnyBall;  // nothing else is accepted

  static constexpr void Fields(auto& io, auto& self) { io(self.pocket, self.ball); }
};

using JkqStepPackage = rules::StepPackage<JkqStepKind>;
using CJkqStep = rules::StepHolder<JkqStepKind>;

// The rule settings that the server sends before a game.
struct CJkqRuler {
  std::uint32_t poolType = 0;

  // False, changing nothing, when there are too few bytes.
  bool Create(wire::ByteView bytes) {
    const auto type = wire::Read<std::uint32_t>(bytes);
    poolType = type.value_or(poolType);
    return type.has_value();
  }
  wire::Bytes Package() const { return wire::Write(poolType); }
};

}  // namespace MPLOGIC_JKQ
