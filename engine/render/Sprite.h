#pragma once

#include "engine/render/PictureNode.h"

namespace engine {

// A picture, stretched over the content size. A new picture brings its own size.
class Sprite : public PictureNode {
 public:
  bool Init() { return true; }
  // A frame of a loaded sheet, or else a picture file.
  bool Init(std::string_view picture);
  bool Init(Ref<SpriteFrame> frame);
  bool Init(Ref<Texture> texture);

  // Shows this part of the texture, in points from its top left. On a repeating texture it may reach past the edges,
  // and moving it scrolls the picture.
  void SetTextureRect(const Rect& rect);
  Rect GetTextureRect() const;

 protected:
  void DrawPicture(Renderer& renderer, const Affine& toWorld, Color color) override;
};

}  // namespace engine
