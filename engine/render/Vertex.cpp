/*
 * Builds a quad's corners, flipping v because `uv` counts from the top: the bottom left corner
 * reads `uv` at (0, 1).
 */
#include "engine/render/Vertex.h"

namespace engine {

Quad MakeQuad(const Rect& place, const Rect& uv, Color color) {
  const Color premultiplied = color.Premultiplied();
  const auto corner = [&](Vec2 at) { return Vertex{place.At(at), uv.At({at.x, 1 - at.y}), premultiplied}; };
  return {corner(anchor::kBottomLeft), corner(anchor::kBottomRight), corner(anchor::kTopRight),
          corner(anchor::kTopLeft)};
}

}  // namespace engine
