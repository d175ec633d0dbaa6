/*
 * Init splits the given colour into colour and opacity; Draw fills the content rectangle with one
 * quad of the displayed colour, or skips it at alpha zero.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

bool ColorLayer::Init(Color color) { return Init(color, GetContentSize()); }

bool ColorLayer::Init(Color color, Size size) {
  SetColor(color);
  SetOpacity(color.a);
  SetContentSize(size);
  return true;
}

void ColorLayer::Draw(Renderer& renderer, const Affine& toWorld) {
  const Color color = GetDisplayedColor();
  if (color.a > 0) renderer.DrawQuad({.grey = IsGrey()}, MakeQuad(GetContentRect(), {}, color), toWorld);
}

}  // namespace engine
