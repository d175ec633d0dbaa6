#pragma once

#include "engine/widgets/Skin.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A picture that can be pressed once it has a handler. It has its picture's size until it is given one.
class ImageView : public Widget {
 public:
  void Init(std::string_view picture = {}) { SetPicture(picture); }

  // A frame of a loaded sheet, or else a picture file.
  void SetPicture(std::string_view picture);
  void SetFrame(Ref<SpriteFrame> frame);
  SpriteFrame* GetFrame() const { return skin_.GetFrame(); }
  // See NineSlice for the insets.
  virtual void SetNineSlice(bool sliced, const Rect& capInsets = {});
  bool IsNineSlice() const { return skin_.IsSliced(); }

  void SetContentSize(Size size) override;
  // Goes back to the size of the picture, and of each later one.
  void UsePictureSize();

  std::string_view ShownPicture() const override { return skin_.GetName(); }

 protected:
  void Draw(Renderer& renderer, const Affine& toWorld) override;
  Skin& GetSkin() { return skin_; }

 private:
  Skin skin_;
  bool sized_ = false;
};

// A bar that is filled to a percentage: cut off there, or shortened if it is a nine-slice.
class LoadingBar : public ImageView {
 public:
  void Init(std::string_view picture = {}, float percent = 100);

  float GetPercent() const { return percent_; }
  // Clamped to between 0 and 100.
  void SetPercent(float percent);
  void SetFillsFromRight(bool fromRight) { fromRight_ = fromRight; }

 protected:
  void Draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  float percent_ = 100;
  bool fromRight_ = false;
};

}  // namespace engine
