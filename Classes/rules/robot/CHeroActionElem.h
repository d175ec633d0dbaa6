#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace HERO_ZONE {

// One visible act of a robot's turn. Copies of a shot share its record.
struct CHeroActionElem {
  enum class Type : int {
    None = -1,
    Move = 0,   // the pointer goes to (x, y): the hand holding the cue ball while it is being placed, else the aim
    Place = 1,  // the cue ball is put at (x, y)
    Shot = 2,   // the shot of GetVarParam() is played
    Call = 3,   // `pocket` is called
  };

  Type type = Type::None;
  float x = 0;  // view units
  float y = 0;
  int pocket = 0;
  int value = -1;  // goes with a call
  std::shared_ptr<std::vector<std::uint8_t>> record = nullptr;

  // Makes this a shot with a record of its own, for the caller to fill.
  std::vector<std::uint8_t>& CreateVarParam(std::size_t length) {
    *this = {.type = Type::Shot, .record = std::make_shared<std::vector<std::uint8_t>>(length)};
    return *record;
  }
  // The table's packed shot parameters; null unless this is a shot.
  const std::vector<std::uint8_t>* GetVarParam() const { return type == Type::Shot ? record.get() : nullptr; }
  void Destroy() { *this = {}; }
};

}  // namespace HERO_ZONE
