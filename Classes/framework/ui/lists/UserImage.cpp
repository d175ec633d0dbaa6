/*
 * Lets one finger both click a widget in a row and scroll the list around it. A touch that begins
 * opens a gesture, moves add to its travel and go on to the list if it follows, and an end or
 * cancel closes it. The picture class adds texture, cap inset and size handling.
 */
#include "framework/ui/lists/UserImage.h"

using namespace engine;

namespace {

constexpr float kClickTolerance = 5;

}  // namespace

bool userWidget::OnTouchBegan(const Touch& touch) {
  if (!IsInTouchRect(touch.location) || !TakesTouchAt(touch.location)) return false;
  gesture_ = Gesture{.forwarded = list_ && list_->FollowTouchOf(*this, touch)};
  return Widget::OnTouchBegan(touch);
}

void userWidget::OnTouchMoved(const Touch& touch) {
  if (!gesture_) return;
  const bool inside = IsInTouchRect(touch.location);
  if (inside) SetHighlighted(TakesTouchAt(touch.location));
  // Steps add up without sign, so going back does not undo them: 3 points right and 3 left make 6,
  // which is over the tolerance of 5 and no click.
  gesture_->travelled += {std::abs(touch.Delta().x), std::abs(touch.Delta().y)};
  Propagate(TouchPhase::Moved, touch);
  if (gesture_->forwarded && list_) list_->OnTouchMoved(touch);
  inside ? Report(TouchPhase::Moved) : OnTouchEnded(touch);
}

void userWidget::OnTouchEnded(const Touch& touch) {
  // Taken out first: once leaving the rectangle has ended the gesture, the finger's real lift
  // finds none and does nothing.
  const auto gesture = std::exchange(gesture_, std::nullopt);
  if (!gesture) return;
  // Keeps the widget alive until return, as the calls below may drop its last reference.
  const Ref<userWidget> held = this;
  const bool wasHighlighted = IsHighlighted();
  Propagate(TouchPhase::Ended, touch);
  SetHighlighted(false);
  if (gesture->forwarded && list_) list_->OnTouchEnded(touch);
  if (!wasHighlighted) return Report(TouchPhase::Cancelled);
  if (gesture->travelled.x < kClickTolerance && gesture->travelled.y < kClickTolerance) Report(TouchPhase::Ended);
}

void userWidget::OnTouchCancelled(const Touch& touch) {
  const auto gesture = std::exchange(gesture_, std::nullopt);
  if (!gesture) return;
  if (gesture->forwarded && list_) list_->OnTouchCancelled(touch);
  Widget::OnTouchCancelled(touch);
}

Ref<userImage> userImage::create(std::string_view picture) { return Create<userImage>(picture); }

void userImage::setTextureRect(const Rect& rect) {
  if (GetFrame()) SetFrame(Create<SpriteFrame>(GetFrame()->GetTexture(), rect));
}

void userImage::setCapInsets(const Rect& capInsets) {
  // With no picture to cut them to, the insets are kept as given.
  capInsets_ = GetFrame() ? capInsets.Intersection({Vec2(), GetFrame()->GetSize()}) : capInsets;
  SetNineSlice(IsNineSlice(), capInsets_);
}

void userImage::ignoreContentAdaptWithSize(bool usesPictureSize) {
  if (IsNineSlice()) return;
  usesPictureSize ? UsePictureSize() : SetContentSize(GetContentSize());
}
