#pragma once

#include <string>
#include <string_view>

#include "engine/actions/IntervalAction.h"

// Reads the older animation format, in which each <animate> element is named by its first attribute and its children
// hold a prefix of frame names, the frame count, the seconds a frame and the loop count.
class AnimateParse {
 public:
  // The texts of the animation's children, each followed by a comma. Empty when there is no such animation.
  static std::string getAnimateInfo(std::string_view name);
  // Null unless at least one of its frames is loaded.
  static engine::ActionRef getAction(std::string_view name);
};
