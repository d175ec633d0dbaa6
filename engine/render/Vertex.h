// What the renderer is fed with.
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;

struct Vertex {
  Vec2 position{};
  Vec2 uv{};
  Color color{};  // Premultiplied.
};

// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

// `uv` is the part of the texture, measured from its top left; `color` is not premultiplied.
Quad MakeQuad(const Rect& place, const Rect& uv, Color color);

// GL's source and destination factors, by their GL numbers. Sources are premultiplied.
struct Blend {
  unsigned source = 1;
  unsigned destination = 0x0303;

  constexpr bool operator==(const Blend&) const = default;
};

namespace blend {
inline constexpr Blend kNormal{}, kAdditive{1, 1}, kReplace{1, 0};
}  // namespace blend

// Consecutive shapes of one material share a draw call.
struct Material {
  Texture* texture = nullptr;  // Null for plain colour.
  Blend blend{};
  bool grey = false;
  bool sharp = false;  // Never reads the smaller levels of a mipmapped texture.

  constexpr bool operator==(const Material&) const = default;
};

}  // namespace engine
