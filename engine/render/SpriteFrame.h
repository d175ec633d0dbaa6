#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

// A picture within a texture. It keeps the texture alive.
class SpriteFrame : public Object {
 public:
  // All in points.
  struct Layout {
    Rect inTexture{};      // From the texture's top left, with the size the picture has upright.
    bool rotated = false;  // Stored a quarter turn clockwise.
    Size size{};           // Before transparent margins were trimmed off.
    Vec2 trimOrigin{};     // The bottom left of the stored part within that size.
  };

  explicit SpriteFrame(Ref<Texture> texture);
  // `rect` is in points from the texture's top left.
  SpriteFrame(Ref<Texture> texture, const Rect& rect);
  SpriteFrame(Ref<Texture> texture, const Layout& layout, std::string name);

  Texture* GetTexture() const { return texture_; }
  const std::string& GetName() const { return name_; }
  Size GetSize() const { return layout_.size; }
  const Layout& GetLayout() const { return layout_; }
  // The part that has pixels, from the picture's bottom left.
  Rect GetStoredPart() const { return {layout_.trimOrigin, layout_.inTexture.GetSize()}; }

  // The texture coordinate of a point measured from the picture's bottom left.
  Vec2 UvAt(Vec2 point) const;
  // Stretches `part` of the picture over `place`; nothing when that part was trimmed off.
  std::optional<Quad> MapPart(const Rect& part, const Rect& place, Color color) const;

 private:
  Ref<Texture> texture_;
  Layout layout_;
  std::string name_;
};

}  // namespace engine
