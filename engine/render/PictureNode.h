#pragma once

#include <span>
#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// What sprites, nine-slices and progress nodes share: one frame, anchored in the middle.
// With a missing picture the node draws nothing and is otherwise whole.
class PictureNode : public Node {
 public:
  // A frame of a loaded sheet, or else a picture file. An empty name clears the picture.
  void SetPicture(std::string_view name);
  void SetFrame(Ref<SpriteFrame> frame);
  // The whole of a texture.
  void SetTexture(Ref<Texture> texture);
  SpriteFrame* GetFrame() const { return frame_; }
  Texture* GetTexture() const { return frame_ ? frame_->GetTexture() : nullptr; }
  Size GetPictureSize() const { return frame_ ? frame_->GetSize() : Size(); }

  // Mirrors the picture within the content; children stay as they are.
  bool IsFlippedX() const { return flippedX_; }
  bool IsFlippedY() const { return flippedY_; }
  void SetFlippedX(bool flipped) { flippedX_ = flipped; }
  void SetFlippedY(bool flipped) { flippedY_ = flipped; }
  void SetBlend(Blend blend) { blend_ = blend; }

  std::string_view ShownPicture() const override;

 protected:
  PictureNode();

  // Takes the picture's size as the content size.
  virtual void OnFrameChanged() { SetContentSize(GetPictureSize()); }
  // Called only with a frame. `toWorld` has the flips in it.
  virtual void DrawPicture(Renderer& renderer, const Affine& toWorld, Color color) = 0;
  // Stretches `part` of the picture over `place`.
  void DrawPart(Renderer& renderer, const Rect& part, const Rect& place, const Affine& toWorld, Color color) const;
  virtual Material GetMaterial() const { return {GetTexture(), blend_, IsGrey()}; }
  void Draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  Ref<SpriteFrame> frame_;
  Blend blend_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
