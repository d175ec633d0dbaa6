#pragma once

#include <functional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Node;

// An off-screen picture with depth and stencil buffers. Drawing into it happens at once, also in a headless run.
class RenderTexture : public Object {
 public:
  // `size` is in points.
  explicit RenderTexture(Size size, float pixelsPerPoint = kPicturePixelsPerPoint);
  ~RenderTexture() override;

  // Clears the picture and draws `node` as if the picture were its parent, with `origin` at the bottom left corner.
  void Render(Node& node, Vec2 origin = {}, Color background = color::kClear);
  // Clears the picture and lets `draw` fill it; `world` is what the picture covers.
  void Render(const Rect& world, Color background, const std::function<void(Renderer&)>& draw);

  Texture* GetTexture() const { return texture_; }
  // For a sprite. It outlives this object, and shows later renderings too.
  Ref<SpriteFrame> MakeFrame() const { return Create<SpriteFrame>(texture_); }
  // Empty before the first rendering.
  Image ReadImage() const;
  // See Image::Save.
  bool Save(const std::string& path) const { return ReadImage().Save(path); }

 private:
  bool EnsureFramebuffer();

  Ref<Texture> texture_;
  unsigned framebuffer_ = 0;
  unsigned depthStencil_ = 0;
};

}  // namespace engine
