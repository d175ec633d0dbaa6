/*
 * Reads a font from memory through FreeType and serves its metrics and glyph masks. FromBytes
 * turns away fonts without what the other methods need, so these use the face unchecked. Advances
 * and masks are cached in the object; a mask that is not there yet comes from Render, which loads
 * the shape, thickens or grows it and turns it into pixels. Nothing is locked, and even Advance
 * writes to a cache, so calls on one object must not overlap.
 */
#include "engine/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kUnitsPerPixel = 64;
constexpr long kShiftStep = 16;
constexpr std::size_t kMostCachedMasks = 8192;
// Light hinting snaps heights only: stems stay sharp and widths stay those the layout measured.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;

long ToUnits(float pixels) { return std::lround(pixels * kUnitsPerPixel); }

// Replaces the glyph by its outer border, which fills as the whole grown shape and not as a ring.
// If no stroker can be made, the glyph stays as it was.
void Grow(FT_Library library, FT_Glyph& glyph, long radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
  FT_Stroker_Done(stroker);
}

GlyphMask ToMask(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  GlyphMask mask{glyph.left, glyph.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
  for (int y = 0; y < mask.height && mask.width > 0; ++y) {
    // Rows are copied one by one because the pitch, the step between them in bytes, may differ
    // from the width.
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
  }
  return mask;
}

}  // namespace

std::unique_ptr<Typeface> Typeface::FromBytes(std::string bytes) {
  std::unique_ptr<Typeface> typeface(new Typeface(std::move(bytes)));
  const FT_Face face = typeface->face_;
  // Advance and Kerning divide by the units per em, and Find needs a character map.
  if (!face || !FT_IS_SCALABLE(face) || face->units_per_EM == 0 || !face->charmap) return nullptr;
  return typeface;
}

Typeface::Typeface(std::string bytes) : bytes_(std::move(bytes)) {
  if (FT_Init_FreeType(&library_) != 0) return;
  // FreeType does not copy the data, so it must point into `bytes_`, which lives as long as the
  // face.
  const auto* data = reinterpret_cast<const FT_Byte*>(bytes_.data());
  if (FT_New_Memory_Face(library_, data, static_cast<FT_Long>(bytes_.size()), 0, &face_) != 0) face_ = nullptr;
}

// Closing the library also frees the face made from it.
Typeface::~Typeface() { FT_Done_FreeType(library_); }

Typeface::GlyphId Typeface::Find(char32_t code) const { return FT_Get_Char_Index(face_, code); }

float Typeface::Advance(GlyphId glyph) {
  // A failed lookup leaves 0 in the cache and is not tried again.
  const auto [entry, isNew] = advances_.try_emplace(glyph, 0.0f);
  FT_Fixed units = 0;
  if (isNew && FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &units) == 0) {
    entry->second = static_cast<float>(units) / face_->units_per_EM;
  }
  return entry->second;
}

float Typeface::Kerning(GlyphId left, GlyphId right) const {
  FT_Vector units{};
  if (FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &units) != 0) return 0;
  return static_cast<float>(units.x) / face_->units_per_EM;
}

const GlyphMask& Typeface::Rasterize(GlyphId glyph, float size, float shift, float outline) {
  // The shift is rounded down to quarters of a pixel so that near positions share a mask: 0.3 is
  // 19 units and becomes 16.
  const MaskKey key{glyph, ToUnits(size), ToUnits(shift) / kShiftStep * kShiftStep, ToUnits(outline)};
  if (const auto found = masks_.find(key); found != masks_.end()) return found->second;
  // Bounds the memory by dropping all masks at once, which ends the life of references returned
  // earlier.
  if (masks_.size() >= kMostCachedMasks) masks_.clear();
  return masks_[key] = Render(key);
}

GlyphMask Typeface::Render(const MaskKey& key) {
  FT_Glyph glyph = nullptr;
  // With no resolution given FreeType assumes 72 dpi, where a point is a pixel, so the size counts
  // as pixels.
  if (FT_Set_Char_Size(face_, 0, key.size, 0, 0) != 0 || FT_Load_Glyph(face_, key.glyph, kLoadFlags) != 0) return {};
  const long weight = std::lround(extraWeight_ * static_cast<float>(key.size));
  // An outline is measured from the plain shape, or it would fill in dense characters.
  if (key.outline == 0) FT_Outline_EmboldenXY(&face_->glyph->outline, weight, weight / 2);
  if (FT_Get_Glyph(face_->glyph, &glyph) != 0) return {};
  if (key.outline > 0) Grow(library_, glyph, key.outline);
  FT_Vector origin{key.shift, 0};
  // On success the bitmap takes the place of the glyph, which is freed; on failure the glyph
  // stays. Either way one object is left for FT_Done_Glyph.
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/1) == 0;
  GlyphMask mask = drawn ? ToMask(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphMask{};
  FT_Done_Glyph(glyph);
  return mask;
}

}  // namespace engine
