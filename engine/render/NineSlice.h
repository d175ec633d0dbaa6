#pragma once

#include "engine/render/PictureNode.h"

namespace engine {

// A picture whose corners keep their size while its edges and middle stretch to the content size. Corners that do not
// fit shrink together. Its colour and opacity cascade. A new picture keeps the size and insets that were set.
class NineSlice : public PictureNode {
 public:
  NineSlice();

  bool Init() { return true; }
  // An empty size means the picture's own.
  bool Init(std::string_view picture, Size size = {}, const Rect& capInsets = {});
  bool Init(Ref<SpriteFrame> frame, Size size = {}, const Rect& capInsets = {});

  // The middle that stretches, in points from the picture's top left. All zero means the middle third.
  void SetCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
  const Rect& GetCapInsets() const { return capInsets_; }
  void SetContentSize(Size size) override;

 protected:
  void OnFrameChanged() override;
  Material GetMaterial() const override;
  void DrawPicture(Renderer& renderer, const Affine& toWorld, Color color) override;

 private:
  Rect StretchedMiddle() const;

  Rect capInsets_;
  bool sized_ = false;
};

}  // namespace engine
