/*
 * Gives each character of a styled text its pen position. FitToBox measures and breaks the text,
 * again at smaller sizes while it overflows; LayOutText then walks the lines from the top,
 * aligning each one. Block and TextLayout hold the letters in the same order, so an index means
 * the same letter in both, and PlaceUpTo relies on that.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.5f;

// Text broken into lines at one font size.
struct Block {
  Block(std::u32string_view text, const TextStyle& style, float size)
      : letters(MeasureLetters(text, style.font, size)),
        lines(BreakLines(letters, style.box.width > 0 ? style.box.width : style.maxWidth)),
        fontSize(size),
        spacing(style.lineSpacing) {}

  float Pitch() const { return fontSize * kLineHeight + spacing; }
  // The last line has no spacing after it: three lines of size 20 with spacing 4 have a pitch of
  // 28 and a height of 80.
  float Height() const { return lines.empty() ? 0 : static_cast<float>(lines.size()) * Pitch() - spacing; }
  float Width() const { return lines.empty() ? 0 : std::ranges::max(lines, {}, &LineRange::width).width; }
  bool Overflows(Size box) const {
    // A single line is never shrunk, even if it is taller than the box. A word too wide for the
    // box shows up as a line that ends inside it.
    if (box.IsEmpty() || lines.size() < 2) return false;
    return Height() > box.height || std::ranges::any_of(lines, &LineRange::endsInsideWord);
  }

  // Must be declared before `lines`, whose initialiser reads it.
  std::vector<MeasuredLetter> letters;
  std::vector<LineRange> lines;
  float fontSize;
  float spacing;
};

Block FitToBox(std::u32string_view text, const TextStyle& style) {
  Block block(text, style, style.size);
  // Each step measures and breaks anew, since wraps move with the size. After 13 steps the share
  // is about 0.51 and another would pass the limit, so the result may still overflow.
  while (block.Overflows(style.box) && block.fontSize * kShrinkStep >= style.size * kSmallestShare) {
    block = Block(text, style, block.fontSize * kShrinkStep);
  }
  return block;
}

// The share of the spare room that goes before the text.
float LeadingShare(auto align) { return static_cast<float>(align) / 2; }

void PlaceUpTo(std::size_t end, const Block& block, TextLayout& layout) {
  while (layout.letters.size() < end) {
    const MeasuredLetter& letter = block.letters[layout.letters.size()];
    layout.letters.push_back({letter.code, layout.endPen, letter.advance});
    layout.endPen.x += letter.advance;
  }
}

}  // namespace

std::vector<MeasuredLetter> MeasureLetters(std::u32string_view text, std::string_view font, float size) {
  std::vector<MeasuredLetter> letters;
  Glyph before;
  for (const char32_t code : text) {
    const Glyph glyph = Fonts::Get().FindGlyph(font, code);
    // Kerning goes into the advance of the letter before, so that line widths include it. Glyph
    // ids mean something only within one typeface, so pairs across two get none.
    if (glyph.typeface && glyph.typeface == before.typeface) {
      letters.back().advance += glyph.typeface->Kerning(before.id, glyph.id) * size;
    }
    letters.push_back({code, glyph.typeface ? glyph.typeface->Advance(glyph.id) * size : 0});
    before = glyph;
  }
  return letters;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style) {
  const Block block = FitToBox(DecodeUtf8(text), style);
  TextLayout layout{.fontSize = block.fontSize, .lineCount = static_cast<int>(block.lines.size())};
  layout.size = {style.box.width > 0 ? style.box.width : block.Width(),
                 style.box.height > 0 ? style.box.height : block.Height()};
  // Counts an empty text as one line, so `endPen` lands where its first letter would. The room is
  // negative when the text is taller than the box.
  const float spareHeight = layout.size.height - std::max(block.Height(), block.fontSize * kLineHeight);
  // One centred line of size 20 in a box 100 high leaves 76 to spare, so its baseline is at 100 -
  // 38 - 19.2 = 42.8.
  float baseline =
      layout.size.height - spareHeight * LeadingShare(style.verticalAlign) - block.fontSize * (kLineHeight - kDescent);
  layout.endPen = {layout.size.width * LeadingShare(style.align), baseline};
  for (const LineRange& line : block.lines) {
    // Dropped spaces and newlines are in no line's range. They continue from the end of the line
    // before, so each character still has its entry.
    PlaceUpTo(line.begin, block, layout);
    layout.endPen = {(layout.size.width - line.width) * LeadingShare(style.align), baseline};
    PlaceUpTo(line.end, block, layout);
    baseline -= block.Pitch();
  }
  return layout;
}

}  // namespace engine
