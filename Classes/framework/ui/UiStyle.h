#pragma once

#include "engine/core/Color.h"

// For numbers, which look the same in every language.
inline constexpr char kNumberFont[] = "String.bundle/App_en.ttf";
// The pale blue of list rows and captions.
inline constexpr engine::Color kBodyBlue{139, 186, 245};
