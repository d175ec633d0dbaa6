#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// Stands for something that is not a letter, such as a picture in rich text. A line may break on either side of it.
inline constexpr char32_t kInlineObject = 0xFFFC;

struct MeasuredLetter {
  char32_t code = 0;
  float advance = 0;
};

// The letters [begin, end) of one line, without its newline or the spaces at which it was wrapped.
struct LineRange {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  bool endsInsideWord = false;
};

// Cuts text at its newlines and, when `maxWidth` is above 0, wherever a line would grow wider: between words, or
// between Chinese characters, keeping punctuation with what it belongs to. A word wider than a line is cut.
// An empty text has no lines.
std::vector<LineRange> BreakLines(std::span<const MeasuredLetter> letters, float maxWidth);

}  // namespace engine
