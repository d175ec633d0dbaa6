#pragma once

#include <string_view>

#include "engine/render/Animation.h"

// The animation of the loaded frames that `pattern` names for the numbers `first` to `last`, as in
// `FrameRun("Coin (%d).png", 1, 65, 0.05f)`. A missing frame is reported and left out.
engine::Ref<engine::Animation> FrameRun(std::string_view pattern, int first, int last, float secondsPerFrame);
