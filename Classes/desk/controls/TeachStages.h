// The stages of the three advanced tutorials in which the table's controls behave differently.
#pragma once

#include <cstdint>

// No number is shared among the three enums, so a bare stage number still tells which tutorial it
// belongs to. Values must fit in a byte.
enum class LowCueStage : std::uint8_t {
  None = 100,
  PlainShot = 102,
  OpenPicker = 106,
  PickSpin = 107,
  DrawShot = 108,
};

enum class HighCueStage : std::uint8_t {
  None = 200,
  PlainShot = 202,
  OpenPicker = 206,
  PickSpin = 207,
  FollowShot = 208,
  FineAim = 210,
  LastShot = 211,
};

enum class AngelStage : std::uint8_t {
  None = 220,
  OpenPicker = 223,
  PickSpin = 224,
  ReopenPicker = 225,
  SwapPlanes = 226,
  RaiseCue = 227,
  CurveShot = 228,
};

struct SeniorTeachStages {
  LowCueStage lowCue = LowCueStage::None;
  HighCueStage highCue = HighCueStage::None;
  AngelStage angel = AngelStage::None;

  bool operator==(const SeniorTeachStages&) const = default;
  // True as soon as one of the three stages leaves None, as the defaults are all None.
  bool IsTeaching() const { return *this != SeniorTeachStages(); }
};
