#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

// A picture within a texture. It keeps the texture alive.
class SpriteFrame : public Object {
 public:
  explicit SpriteFrame(Ref<Texture> texture);
  // `rect` is in points from the texture's top left.
  SpriteFrame(Ref<Texture> texture, const Rect& rect, std::string name = {});

  Texture* GetTexture() const { return texture_; }
  // Its own name, or else the texture's.
  const std::string& GetName() const { return name_.empty() ? texture_->GetName() : name_; }
  const Rect& GetRect() const { return rect_; }
  Size GetSize() const { return rect_.GetSize(); }

  // The texture coordinate of a point measured from the picture's bottom left.
  Vec2 UvAt(Vec2 point) const;
  // Stretches `part` of the picture over `place`.
  Quad MapPart(const Rect& part, const Rect& place, Color color) const;

 private:
  Ref<Texture> texture_;
  Rect rect_;
  std::string name_;
};

}  // namespace engine
