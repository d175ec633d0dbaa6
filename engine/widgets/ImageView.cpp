/*
 * Draws a picture through a Skin and takes over its size until SetContentSize fixes another;
 * LoadingBar draws the same skin only as far as its percentage.
 */
#include "engine/widgets/ImageView.h"

#include <algorithm>

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

namespace engine {

void ImageView::SetPicture(std::string_view picture) { SetFrame(picture.empty() ? nullptr : FindPicture(picture)); }

void ImageView::SetFrame(Ref<SpriteFrame> frame) {
  skin_.SetFrame(std::move(frame));
  if (!sized_) UsePictureSize();
}

void ImageView::SetNineSlice(bool sliced, const Rect& capInsets) {
  skin_.SetSlices(sliced ? std::optional(capInsets) : std::nullopt);
}

void ImageView::SetContentSize(Size size) {
  sized_ = true;
  Widget::SetContentSize(size);
}

void ImageView::UsePictureSize() {
  sized_ = false;
  // Calls the base class, because the override here would set sized_ again and later pictures
  // would no longer set the size.
  Widget::SetContentSize(skin_.GetSize());
}

void ImageView::Draw(Renderer& renderer, const Affine& toWorld) {
  skin_.Draw(renderer, toWorld, *this, GetContentRect(), {});
}

void LoadingBar::Init(std::string_view picture, float percent) {
  ImageView::Init(picture);
  SetPercent(percent);
}

// NaN fails the comparison too and becomes 0.
void LoadingBar::SetPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.0f) : 0; }

void LoadingBar::Draw(Renderer& renderer, const Affine& toWorld) {
  const float length = GetWidth() * percent_ / 100;
  // At 25 percent of a width of 200 the length is 50, starting at x 0, or at 150 when filling from
  // the right.
  const Rect filled(fromRight_ ? GetWidth() - length : 0, 0, length, GetHeight());
  if (IsNineSlice()) return GetSkin().Draw(renderer, toWorld, *this, filled, {});
  renderer.PushClipBox(toWorld.Bounds(filled));
  ImageView::Draw(renderer, toWorld);
  renderer.PopClipBox();
}

}  // namespace engine
