#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(Ref<Texture> texture) : SpriteFrame(texture, Rect(Vec2(), texture->GetSize())) {}

SpriteFrame::SpriteFrame(Ref<Texture> texture, const Rect& rect)
    : SpriteFrame(texture, {.inTexture = rect, .size = rect.GetSize()}, texture->GetName()) {}

SpriteFrame::SpriteFrame(Ref<Texture> texture, const Layout& layout, std::string name)
    : texture_(std::move(texture)), layout_(layout), name_(std::move(name)) {}

Vec2 SpriteFrame::UvAt(Vec2 point) const {
  const Vec2 stored = point - layout_.trimOrigin;
  const Vec2 offset = layout_.rotated ? Vec2(stored.y, stored.x) : Vec2(stored.x, layout_.inTexture.height - stored.y);
  const Vec2 inTexture = layout_.inTexture.Origin() + offset;
  const Size whole = texture_->GetSize();
  return {inTexture.x / whole.width, inTexture.y / whole.height};
}

std::optional<Quad> SpriteFrame::MapPart(const Rect& part, const Rect& place, Color color) const {
  const Rect shown = part.Intersection(GetStoredPart());
  if (shown.IsEmpty()) return std::nullopt;
  const Vec2 stretch(place.width / part.width, place.height / part.height);
  const Color premultiplied = color.Premultiplied();
  const auto corner = [&](float x, float y) {
    const Vec2 position(place.x + (x - part.x) * stretch.x, place.y + (y - part.y) * stretch.y);
    return Vertex{position, UvAt({x, y}), premultiplied};
  };
  return Quad{corner(shown.x, shown.y), corner(shown.MaxX(), shown.y), corner(shown.MaxX(), shown.MaxY()),
              corner(shown.x, shown.MaxY())};
}

}  // namespace engine
