/*
 * Converts between a scroll fraction and the height of a thumb on its track, with 0 at the top and
 * 1 at the bottom. ScrollBar lays out both parts and remembers the last fraction; a dragged thumb
 * works out a new one and reports it through its callback. ControlNode also moves itself before
 * reporting, and TableViewBar passes the report to its table.
 */
#include "framework/ui/lists/ScrollBars.h"

#include <algorithm>

#include "framework/ui/lists/TableViews.h"

using namespace engine;

void ScrollThumb::Init(std::string_view picture) {
  ImageView::Init(picture);
  SetTouchEnabled(true);
  SetPropagatesTouches(false);
}

// Limits for the thumb's centre. A track of 200, a thumb of 40 and a margin of 5 give 15 and 185,
// so the thumb may overhang each end by the margin.
void ScrollThumb::setLength(float trackLength, float margin) {
  lowest_ = GetHeight() / 2 - margin;
  highest_ = trackLength + margin - GetHeight() / 2;
}

void ScrollThumb::MoveToPercent(float percent) { SetY(std::lerp(highest_, lowest_, percent)); }

void ScrollThumb::OnTouchMoved(const Touch& touch) {
  ImageView::OnTouchMoved(touch);
  // A thumb with no room to move would make the division below one by zero, or hand std::clamp
  // reversed limits.
  if (highest_ <= lowest_) return;
  const float step = GetParent()->ToLocal(touch.location).y - GetParent()->ToLocal(touch.previous).y;
  // With limits 15 and 185, a thumb at 100 dragged down by 17 reports (185 - 83) / 170 = 0.6.
  OnDragged((highest_ - std::clamp(GetY() + step, lowest_, highest_)) / (highest_ - lowest_));
}

void ScrollThumb::OnDragged(float percent) {
  if (onDragged_) onDragged_(percent);
}

Ref<SliderNode> SliderNode::create(std::string_view picture) { return Create<SliderNode>(picture); }

Ref<ControlNode> ControlNode::create(std::string_view picture) { return Create<ControlNode>(picture); }

void ControlNode::OnDragged(float percent) {
  MoveToPercent(percent);
  ScrollThumb::OnDragged(percent);
}

void ScrollBar::Init(std::string_view track, Ref<ScrollThumb> thumb, Size size, float margin) {
  SetAnchor(anchor::kCenter);
  margin_ = margin;
  track_ = Add<NineSlice>({}, track);
  track_->SetCascadeOpacity(false);
  thumb_ = track_->AddChild(thumb);
  // Comes last, as it uses the track, the thumb and the margin set above.
  setSize(size);
}

void ScrollBar::setSize(Size size) {
  SetContentSize(size);
  track_->Place({.at = size.Center(), .size = size});
  thumb_->SetX(size.width / 2);
  thumb_->setLength(size.height, margin_);
  // The limits have just changed, so the remembered fraction must be turned into a new height.
  setPercent(percent_);
}

void ScrollBar::setPercent(float percent) {
  // A NaN fails the comparison and becomes 0, like a negative value.
  percent_ = percent > 0 ? std::min(percent, 1.0f) : 0;
  thumb_->MoveToPercent(percent_);
}

Ref<TableViewBar> TableViewBar::create(std::string_view track, std::string_view thumb, Size size, float margin) {
  auto bar = Create<TableViewBar>(track, SliderNode::create(thumb), size, margin);
  // Captures a plain pointer: a Ref would let the bar and its own thumb keep each other alive.
  bar->Thumb().SetOnDragged([owner = bar.Get()](float percent) { owner->setParentPos(percent); });
  return bar;
}

// The thumb is a child of the track but stays visible, because Init turned off the track's
// cascading opacity.
void TableViewBar::setBottomTransparent() { Track().SetOpacity(0); }

void TableViewBar::setParentPos(float percent) {
  if (table_) table_->setOffsetByPercent(percent);
}

Ref<ScrollViewSideBar> ScrollViewSideBar::create(std::string_view track, Size size, std::string_view thumb,
                                                 float margin) {
  return Create<ScrollViewSideBar>(track, ControlNode::create(thumb), size, margin);
}

void ScrollViewSideBar::setSize(Size size, float thumbFraction) {
  // A fraction of 0.25 on a bar 200 high makes the thumb 50 high. This must precede
  // ScrollBar::setSize, which derives the limits from the thumb's height.
  if (thumbFraction != kThumbAsItIs) {
    Thumb().SetNineSlice(true);
    Thumb().SetContentSize({Thumb().GetWidth(), thumbFraction * size.height});
  }
  ScrollBar::setSize(size);
}
