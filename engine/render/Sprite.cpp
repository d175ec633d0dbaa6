/*
 * Draws the whole picture stretched over the content box, and lets a caller change which part of
 * the texture counts as the picture.
 */
#include "engine/render/Sprite.h"

namespace engine {

bool Sprite::Init(std::string_view picture) {
  SetPicture(picture);
  return true;
}

bool Sprite::Init(Ref<SpriteFrame> frame) {
  SetFrame(std::move(frame));
  return true;
}

bool Sprite::Init(Ref<Texture> texture) {
  SetTexture(std::move(texture));
  return true;
}

void Sprite::SetTextureRect(const Rect& rect) {
  // Without a frame there is no texture to cut from, so just the rect's size is kept.
  if (!GetFrame()) return SetContentSize(rect.GetSize());
  SetFrame(Create<SpriteFrame>(GetTexture(), rect, GetFrame()->GetName()));
}

Rect Sprite::GetTextureRect() const { return GetFrame() ? GetFrame()->GetRect() : GetContentRect(); }

void Sprite::DrawPicture(Renderer& renderer, const Affine& toWorld, Color color) {
  DrawPart(renderer, {Vec2(), GetPictureSize()}, GetContentRect(), toWorld, color);
}

}  // namespace engine
