/*
 * Turns points within a framed picture, measured upwards from its bottom left, into texture
 * coordinates, measured downwards from the texture's top left.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(Ref<Texture> texture) : SpriteFrame(texture, Rect(Vec2(), texture->GetSize())) {}

SpriteFrame::SpriteFrame(Ref<Texture> texture, const Rect& rect, std::string name)
    : texture_(std::move(texture)), rect_(rect), name_(std::move(name)) {}

Vec2 SpriteFrame::UvAt(Vec2 point) const {
  const Size whole = texture_->GetSize();
  // For a frame at (10, 20) sized 30 by 40 in a texture of 100 by 100, point (0, 0) gives (0.1,
  // 0.6).
  return {(rect_.x + point.x) / whole.width, (rect_.MaxY() - point.y) / whole.height};
}

Quad SpriteFrame::MapPart(const Rect& part, const Rect& place, Color color) const {
  const Vec2 topLeft = UvAt({part.x, part.MaxY()});
  const Vec2 extent = UvAt({part.MaxX(), part.y}) - topLeft;
  return MakeQuad(place, {topLeft, {extent.x, extent.y}}, color);
}

}  // namespace engine
