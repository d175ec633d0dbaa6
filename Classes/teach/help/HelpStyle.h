// How the help windows set their texts.
#pragma once

#include "framework/ui/UiKit.h"

namespace help_style {

inline constexpr engine::Color kRed{255, 104, 88};
inline constexpr engine::Color kYellow{255, 222, 89};
inline constexpr engine::Color kBlue{0, 160, 255};

// Text in the current language's font. It wraps in `box`, and shrinks when that has a height.
inline engine::TextStyle Text(float size, engine::Color color = engine::color::kWhite, engine::Size box = {}) {
  return {.font = LocFont(), .size = size, .color = color, .box = box};
}

}  // namespace help_style
