#pragma once

#include <cstdint>

#include "desk/rules/DeskActionType.h"

// One feat of a shot, waiting to be shown.
struct DeskAction {
  DeskActionType kind = DeskActionType::None;
  std::int32_t count = 0;
  std::int64_t score = 0;

  bool operator==(const DeskAction&) const = default;
};
