/*
 * Splits measured letters into lines, filling each as far as it goes. BreakLines cuts at newlines
 * and hands each paragraph to BreakParagraph, which asks FindWrap where the next line starts until
 * the rest fits. The results are index ranges into the caller's letters; spaces dropped at a wrap
 * lie between two ranges.
 */
#include "engine/text/LineBreaker.h"

#include <string_view>

namespace engine {
namespace {

using Letters = std::span<const MeasuredLetter>;

// A text set to its own measured width must not wrap because of rounding.
constexpr float kWidthSlack = 0.01f;
constexpr std::u32string_view kNeverStartsLine = U",.!?:;)]}%，。、！？：；）】》」』〕…”’～";
constexpr std::u32string_view kNeverEndsLine = U"([{（【《「『〔“‘";

bool IsAmong(char32_t code, std::u32string_view set) { return set.find(code) != std::u32string_view::npos; }

bool IsWordByItself(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFF00 && code <= kInlineObject) || code >= 0x1F000;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == U' ' || IsAmong(after, kNeverStartsLine) || IsAmong(before, kNeverEndsLine)) return false;
  return before == U' ' || before == U'-' || IsWordByItself(before) || IsWordByItself(after);
}

// Where the line after the one that starts at `begin` starts; `end` when the rest of the paragraph fits.
std::size_t FindWrap(Letters letters, std::size_t begin, std::size_t end, float maxWidth) {
  // Taken without a width test, so a line holds at least one letter and BreakParagraph moves on
  // however narrow `maxWidth` is.
  float width = letters[begin].advance;
  std::size_t lastChance = begin;
  for (std::size_t i = begin + 1; i < end; ++i) {
    if (MayBreakBetween(letters[i - 1].code, letters[i].code)) lastChance = i;
    width += letters[i].advance;
    // Spaces may hang over the edge. With advances of 10 and a `maxWidth` of 45, "ab cd" passes it
    // at index 4 and wraps at 3, after the space; "abcde" offers no break and is cut at 4.
    if (width > maxWidth + kWidthSlack && letters[i].code != U' ') return lastChance > begin ? lastChance : i;
  }
  return end;
}

LineRange Measure(Letters letters, std::size_t begin, std::size_t end) {
  LineRange line{begin, end, 0};
  for (const MeasuredLetter& letter : letters.subspan(begin, end - begin)) line.width += letter.advance;
  return line;
}

void BreakParagraph(Letters letters, std::size_t begin, std::size_t end, float maxWidth,
                    std::vector<LineRange>& lines) {
  while (maxWidth > 0 && begin < end) {
    const std::size_t wrap = FindWrap(letters, begin, end, maxWidth);
    if (wrap == end) break;
    std::size_t inkEnd = wrap;
    while (inkEnd > begin && letters[inkEnd - 1].code == U' ') --inkEnd;
    lines.push_back(Measure(letters, begin, inkEnd));
    // Asks about the wrap, not the trimmed end, so a break after spaces does not count as inside a
    // word.
    lines.back().endsInsideWord = !MayBreakBetween(letters[wrap - 1].code, letters[wrap].code);
    begin = wrap;
  }
  lines.push_back(Measure(letters, begin, end));
}

}  // namespace

std::vector<LineRange> BreakLines(Letters letters, float maxWidth) {
  std::vector<LineRange> lines;
  if (letters.empty()) return lines;
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= letters.size(); ++i) {
    // The end of the text closes a paragraph as a newline does: "a\n" gives [0, 1) and the empty
    // [2, 2).
    if (i < letters.size() && letters[i].code != U'\n') continue;
    BreakParagraph(letters, begin, i, maxWidth, lines);
    begin = i + 1;
  }
  return lines;
}

}  // namespace engine
