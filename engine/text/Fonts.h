#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/Typeface.h"

namespace engine {

struct Glyph {
  Typeface* typeface = nullptr;  // Null when there is nothing to draw.
  Typeface::GlyphId id = 0;
};

// Font files by name, loaded on first use and kept. A missing or corrupt one is reported once, and its letters come
// from the system font.
class Fonts {
 public:
  static constexpr std::string_view kSystemFile = "String.bundle/App_en.ttf";
  // Supplies what every other font lacks, Chinese above all.
  static constexpr std::string_view kFallbackFile = "String.bundle/App_common.ttf";

  static Fonts& Get();

  Glyph FindGlyph(std::string_view font, char32_t code);

 private:
  Typeface* Load(std::string_view file);

  std::map<std::string, std::unique_ptr<Typeface>, std::less<>> typefaces_;
};

}  // namespace engine
