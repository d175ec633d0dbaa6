#pragma once

#include "rules/common/Equipment.h"
#include "rules/common/StepPackage.h"
#include "rules/snooker/SkqRecords.h"

namespace MPLOGIC_SKQ {

enum class SkqStepKind : std::int32_t {
  Move = 0,           // point: the cue ball while it is in hand, else the aim
  Place = 1,          // point, in the D
  PlaceAnywhere = 2,  // point
  PickUp = 16,
  Repeat = 17,   // value: SkqRepeatChoice
  Answer = 18,   // value: 1 for yes to the server's question, 0 for no
  Concede = 19,  // value 0
  Dead = 20,     // the seat has left or run out of time
  Preview = 32,  // data: the table's packed shot
  Shot = 33,     // data: the table's packed shot
  Item = 34,     // data: SkqItemStep
};

constexpr rules::StepShape ShapeOf(SkqStepKind kind) {
  if (kind < SkqStepKind::PickUp) return rules::StepShape::Point;
  return kind < SkqStepKind::Preview ? rules::StepShape::ValueAndData : rules::StepShape::Data;
}

// How the offender is made to play again.
enum SkqRepeatChoice : std::uint32_t {
  kRepeatPutBack = 0,  // data: SkqPrevStatus, a 32-bit length and the table's ball block
  kRepeatAsTheyLie = 1,
};

// The rule state before a foul.
struct SkqPrevStatus {
  SkqBallOn ballOnType = SkqBallOn::Red;
  SkqDeskStatus deskStatus = SkqDeskStatus::Open;
  std::uint8_t redsLeft = 0;
  std::uint8_t colorsLeft = 0;

  static constexpr void Fields(auto& io, auto& self) {
    io(self.ballOnType, self.deskStatus, self.redsLeft, self.colorsLeft, wire::Pad<4>);
  }
};

using SkqItemStep = rules::ItemStep;
using SkqStepPackage = rules::StepPackage<SkqStepKind>;

class CSkqStep : public rules::StepHolder<SkqStepKind> {
 public:
  SkqStepPackage& NewVarPackage(SkqStepKind kind, std::size_t length) { return NewVariablePackage(kind, length); }
};

}  // namespace MPLOGIC_SKQ
