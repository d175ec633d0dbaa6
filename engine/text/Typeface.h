#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

// How much of each pixel a glyph covers, top row first. `left` and `top` lead from the pen to the first pixel, y up.
struct GlyphMask {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

// One font file. Lengths are in ems unless said, so they hold at every size and density.
class Typeface {
 public:
  using GlyphId = unsigned;

  // Null when the bytes are not a scalable font.
  static std::unique_ptr<Typeface> FromBytes(std::string bytes);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  // Thickens upright strokes by this much, and level ones by less. Advances stay. Set it before rasterising.
  void SetExtraWeight(float weight) { extraWeight_ = weight; }

  // 0, the "missing" glyph, when the font lacks the character.
  GlyphId Find(char32_t code) const;
  float Advance(GlyphId glyph);
  float Kerning(GlyphId left, GlyphId right) const;

  // All in pixels. `shift` (0..1) is the fraction of the pen's x; `outline` grows the shape on every side.
  // The mask is valid until the next call.
  const GlyphMask& Rasterize(GlyphId glyph, float size, float shift, float outline);

 private:
  // Lengths in 64ths of a pixel.
  struct MaskKey {
    GlyphId glyph;
    long size;
    long shift;
    long outline;

    auto operator<=>(const MaskKey&) const = default;
  };

  explicit Typeface(std::string bytes);
  GlyphMask Render(const MaskKey& key);

  std::string bytes_;
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  float extraWeight_ = 0;
  std::unordered_map<GlyphId, float> advances_;
  std::map<MaskKey, GlyphMask> masks_;
};

}  // namespace engine
