/*
 * Maps a touch's horizontal place to a value and the value back to the place of the thumb. Both
 * touch methods pass through Follow, which alone calls the change handler; Draw and the touch area
 * share ThumbBox.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

void Slider::Init(std::string_view track, std::string_view bar, std::string_view thumb, std::string_view pressedThumb) {
  ImageView::Init(track);
  bar_.SetPicture(bar);
  thumb_.SetPicture(thumb);
  pressedThumb_.SetPicture(pressedThumb.empty() ? thumb : pressedThumb);
  SetTouchEnabled(true);
  // Keeps a scroll view around the slider from taking the same drag as scrolling.
  SetPropagatesTouches(false);
}

void Slider::SetRange(float minimum, float maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  SetValue(value_);
}

void Slider::SetValue(float value) { value_ = std::clamp(value, minimum_, maximum_); }

bool Slider::OnTouchBegan(const Touch& touch) {
  // Must precede the base call, which tests this area. The thumb moves and can stick out: on a
  // track 200 wide, a thumb of 40 at the maximum spans 180 to 220.
  SetTouchArea(GetContentRect().Union(ThumbBox()));
  if (!Widget::OnTouchBegan(touch)) return false;
  Follow(touch);
  return true;
}

void Slider::OnTouchMoved(const Touch& touch) {
  Widget::OnTouchMoved(touch);
  // The base drops the highlight when the finger strays off the area; a slider stays pressed until
  // the finger lifts.
  SetHighlighted(true);
  if (IsEnabled()) Follow(touch);
}

Rect Slider::ThumbBox() const {
  const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
  return Rect::Around(GetContentSize().At({share, 0.5f}), thumb_.GetSize());
}

void Slider::Follow(const Touch& touch) {
  if (GetWidth() <= 0) return;
  const float before = value_;
  // May overshoot the range and relies on SetValue to clamp: from 0 to 100 on a width of 200, x =
  // -20 gives -10, kept as 0.
  SetValue(std::lerp(minimum_, maximum_, ToLocal(touch.location).x / GetWidth()));
  if (value_ != before) onChanged_(*this);
}

void Slider::Draw(Renderer& renderer, const Affine& toWorld) {
  ImageView::Draw(renderer, toWorld);
  const Skin::Look look{.grey = !IsEnabled()};
  const Rect thumb = ThumbBox();
  // Keeps the bar's margins when the track is stretched: pictures 200 and 190 wide on a slider of
  // 300 give a bar of 290.
  const Rect bar = Rect::Around(GetContentCenter(), bar_.GetSize() + GetContentSize() - GetSkin().GetSize());
  renderer.PushClipBox(toWorld.Bounds({0, bar.y, thumb.Center().x, bar.height}));
  bar_.Draw(renderer, toWorld, *this, bar, look);
  renderer.PopClipBox();
  (IsHighlighted() ? pressedThumb_ : thumb_).Draw(renderer, toWorld, *this, thumb, look);
}

}  // namespace engine
