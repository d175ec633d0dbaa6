/*
 * A character is looked up in the font asked for, or in the system font when that one cannot be
 * loaded, and then in the fallback font. The map owns the typefaces and drops none, so the
 * pointers in a Glyph stay valid as long as the Fonts object.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Problems.h"
#include "engine/services/Files.h"
#include "engine/text/TextStyle.h"

namespace engine {
namespace {

// The fallback font has no bold face, and would look faint among bold Latin letters.
constexpr float kFallbackExtraWeight = 0.028f;

std::unique_ptr<Typeface> ReadTypeface(std::string_view file) {
  auto bytes = Files::Get().Read(file);
  if (!bytes) {
    ReportMissing("font", file);
    return nullptr;
  }
  auto typeface = Typeface::FromBytes(std::move(*bytes));
  if (!typeface) ReportProblem("corrupt font " + std::string(file));
  if (typeface && file == Fonts::kFallbackFile) typeface->SetExtraWeight(kFallbackExtraWeight);
  return typeface;
}

}  // namespace

Fonts& Fonts::Get() {
  static Fonts fonts;
  return fonts;
}

Glyph Fonts::FindGlyph(std::string_view font, char32_t code) {
  // Control characters such as a line break have nothing to draw.
  if (code < U' ') return {};
  Typeface* own = font == kSystemFont || font.empty() ? nullptr : Load(font);
  if (!own) own = Load(kSystemFile);
  if (const auto id = own ? own->Find(code) : 0) return {own, id};
  Typeface* fallback = Load(kFallbackFile);
  // The id may be 0 here, which the test above treats as not found.
  return fallback ? Glyph{fallback, fallback->Find(code)} : Glyph{own};
}

Typeface* Fonts::Load(std::string_view file) {
  auto found = typefaces_.find(file);
  // A failed load is stored as null, so the file is neither read nor reported again.
  if (found == typefaces_.end()) found = typefaces_.emplace(file, ReadTypeface(file)).first;
  return found->second.get();
}

}  // namespace engine
