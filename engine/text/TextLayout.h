#pragma once

#include <string_view>
#include <vector>

#include "engine/text/LineBreaker.h"
#include "engine/text/TextStyle.h"

namespace engine {

// In ems. The same for every font, so that a screen keeps its shape in every language.
inline constexpr float kLineHeight = 1.2f;
inline constexpr float kDescent = 0.24f;

struct PlacedLetter {
  char32_t code = 0;
  Vec2 pen{};  // The left end of its baseline.
  float advance = 0;
};

// Where every letter of a text goes, in points from the bottom left, whatever the screen's density.
struct TextLayout {
  std::vector<PlacedLetter> letters;  // One for each character, spaces and newlines included.
  Size size;
  float fontSize = 0;  // Below the style's when the text had to shrink.
  int lineCount = 0;
  Vec2 endPen;  // Where one more letter would go.
};

// Advances in points, kerning included.
std::vector<MeasuredLetter> MeasureLetters(std::u32string_view text, std::string_view font, float size);
TextLayout LayOutText(std::string_view text, const TextStyle& style);

}  // namespace engine
