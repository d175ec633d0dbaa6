/*
 * Paints placed letters into one texture. RasterizeText bounds them in points, settles the density
 * and widens the box to whole pixels; Painter then stamps a mask for each glyph. With an outline
 * the letters are painted twice, into two layers one above the other, so that each can be tinted
 * by itself. The layout's y runs up and image rows run down; Painter does the flip.
 */
#include "engine/text/TextImage.h"

#include <algorithm>

#include "engine/text/Fonts.h"

namespace engine {
namespace {

constexpr float kLongestSidePixels = 4096;
// Ems around a letter's cell that its ink may reach into.
constexpr float kInkReach = 0.25f;

Rect InkBox(std::span<const PlacedLetter> letters, float fontSize, float outline) {
  const auto cell = [&](const PlacedLetter& letter) {
    return Rect(letter.pen.x, letter.pen.y - kDescent * fontSize, letter.advance, kLineHeight * fontSize);
  };
  // Starts from a real cell, so `letters` must not be empty.
  Rect box = cell(letters.front());
  for (const PlacedLetter& letter : letters) box = box.Union(cell(letter));
  const float margin = kInkReach * fontSize + outline;
  return box.Grown(margin, margin);
}

Rect OnWholePixels(const Rect& box, float density) {
  // Rounds outwards so that no ink is cut off: 0.3 to 10.2 points at density 2 is 0.6 to 20.4
  // pixels, and becomes 0 to 21.
  const Vec2 low(std::floor(box.x * density), std::floor(box.y * density));
  return {low, Size(std::ceil(box.MaxX() * density) - low.x, std::ceil(box.MaxY() * density) - low.y)};
}

void Stamp(const GlyphMask& mask, int left, int top, Image& image) {
  // Both loops visit only the part of the mask that lies on the image; with `left` at -2, x starts
  // at 2.
  for (int y = std::max(0, -top); y < std::min(mask.height, image.GetHeight() - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(mask.width, image.GetWidth() - left); ++x) {
      std::uint8_t& alpha = image.At(left + x, top + y).a;
      // Keeps the stronger coverage, so the empty corner of one mask does not erase a neighbour it
      // overlaps.
      alpha = std::max(alpha, mask.coverage[static_cast<std::size_t>(y * mask.width + x)]);
    }
  }
}

struct Painter {
  // Paints all letters, grown by `outline` points, into the rows from `firstRow` on.
  void Paint(float outline, int firstRow, Image& image) const {
    for (const PlacedLetter& letter : letters) {
      const Glyph glyph = Fonts::Get().FindGlyph(font, letter.code);
      if (!glyph.typeface) continue;
      // Only x keeps a fraction, which goes into the mask itself: at 12.3 the glyph is rendered
      // with a shift of 0.3 and stamped from column 12. The baseline is rounded to a whole row.
      const float x = letter.pen.x * density - pixels.x;
      const int baseline = firstRow + static_cast<int>(pixels.MaxY() - std::round(letter.pen.y * density));
      const auto& mask = glyph.typeface->Rasterize(glyph.id, fontSize * density, x - std::floor(x), outline * density);
      Stamp(mask, static_cast<int>(std::floor(x)) + mask.left, baseline - mask.top, image);
    }
  }

  std::span<const PlacedLetter> letters;
  std::string_view font;
  float fontSize;
  float density;
  Rect pixels;
};

}  // namespace

TextImage RasterizeText(std::span<const PlacedLetter> letters, const TextStyle& style, float fontSize,
                        float pixelsPerPoint) {
  if (letters.empty() || fontSize <= 0) return {.pixelsPerPoint = pixelsPerPoint};
  const float outline = std::max(0.0f, style.outline.width);
  const Rect ink = InkBox(letters, fontSize, outline);
  // 3000 points at 2 pixels each would need 6000, so the density drops to 4096 / 3000, about 1.37.
  // The margin in InkBox keeps the divisor above 0.
  const float density = std::min(pixelsPerPoint, kLongestSidePixels / std::max(ink.width, ink.height));
  const Painter painter{letters, style.font, fontSize, density, OnWholePixels(ink, density)};

  const int rows = static_cast<int>(painter.pixels.height);
  const int layers = outline > 0 ? 2 : 1;
  Image image(static_cast<int>(painter.pixels.width), rows * layers, color::kWhite.WithAlpha(0));
  painter.Paint(0, 0, image);
  if (outline > 0) painter.Paint(outline, rows, image);

  // With two layers the fill has the first half of the rows and the outline the second. With one,
  // the share is 1 and both rectangles cover the whole texture.
  const float share = 1.0f / static_cast<float>(layers);
  return {Create<Texture>(std::move(image), density), pixelsPerPoint,
          Rect(painter.pixels.Origin() / density, painter.pixels.GetSize() / density), Rect(0, 0, 1, share),
          Rect(0, 1 - share, 1, share)};
}

}  // namespace engine
