#pragma once

#include <span>

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

// Letters rasterised at one density, as white shapes to be tinted when drawn. The outlines, if any, share the texture.
struct TextImage {
  Ref<Texture> texture;  // Null when no letter leaves a mark.
  float pixelsPerPoint = 0;
  Rect place;  // In the layout's space, on whole pixels from its origin.
  Rect fillUv;
  Rect outlineUv;  // The fill's when there is no outline.
};

// The density is lowered if the texture would be too large for it.
TextImage RasterizeText(std::span<const PlacedLetter> letters, const TextStyle& style, float fontSize,
                        float pixelsPerPoint);

}  // namespace engine
