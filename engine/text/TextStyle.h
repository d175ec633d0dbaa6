#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// The name of the font that stands in for the device's own.
inline constexpr char kSystemFont[] = "Helvetica-Bold";

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextOutline {
  Color color = color::kBlack;
  float width = 0;
};

struct TextShadow {
  Color color = color::kClear;
  Vec2 offset{2, -2};
};

// How a label looks, in points: `{.font = font, .size = 22, .outline = {color::kBlack, 2}}`.
struct TextStyle {
  // A font file on the search paths, or kSystemFont.
  std::string font = kSystemFont;
  float size = 24;
  Color color = color::kWhite;
  TextOutline outline{};
  TextShadow shadow{};
  Align align = Align::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  // The label's size; a side that is 0 follows the text. Lines wrap at the width. Text too big for a box with both
  // sides is set smaller, down to half its size, so a box one line high keeps a caption on one line.
  Size box{};
  // Wraps a label that has no box; it is then only as wide as its longest line.
  float maxWidth = 0;
  // Extra room between lines.
  float lineSpacing = 0;
};

}  // namespace engine
