/*
 * Turns touches into movement of a content node through two axes, one for each coordinate. A touch
 * arrives either at the view's own listener or through OnDescendantTouch from a widget inside it;
 * both routes lead to Grab, Follow and Release, and one finger is followed at a time. Update steps
 * the axes each frame, and ApplyOffset carries their positions to the content and reports changes.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

// How far a finger moves, in points, before it scrolls instead of pressing.
constexpr float kDragDistance = 8;

}  // namespace

ScrollView::ScrollView() : content_(Add<Node>()) {
  SetAnchor(anchor::kBottomLeft);
  SetClipsToBounds(true);
  SetTouchEnabled(true);
  content_->SetCascadeColor(true);
  content_->SetCascadeOpacity(true);
  ScheduleUpdate();
}

void ScrollView::Init(Size viewSize, ScrollDirection direction) {
  direction_ = direction;
  Resize(viewSize, viewSize);
}

void ScrollView::Resize(Size viewSize, Size innerSize) {
  // Has to be read before the limits change. With a window of 100 and content of 300, offset -150
  // is 50 from the top; if the content grows to 400, the lowest offset becomes -300 and the view
  // jumps to -250.
  const float fromTop = y_.Position() - y_.Lowest();
  Widget::SetContentSize(viewSize);
  content_->SetContentSize(innerSize);
  const Size spare = viewSize - innerSize;
  x_.SetLimits(std::min(0.0f, spare.width), 0);
  y_.SetLimits(spare.height, std::max(0.0f, spare.height));
  y_.JumpTo(spare.height + fromTop);
  ApplyOffset();
}

void ScrollView::SetBounces(bool bounces) {
  x_.SetBounce(bounces);
  y_.SetBounce(bounces);
}

void ScrollView::SetOffset(Vec2 offset, float seconds) {
  x_.GlideTo(offset.x, seconds);
  y_.GlideTo(offset.y, seconds);
  ApplyOffset();
}

float ScrollView::GetScrolledShare() const {
  const bool horizontal = direction_ == ScrollDirection::Horizontal;
  const ScrollAxis& axis = horizontal ? x_ : y_;
  const float range = axis.Highest() - axis.Lowest();
  if (range <= 0) return 0;
  const float share = std::clamp((axis.Position() - axis.Lowest()) / range, 0.0f, 1.0f);
  // The horizontal offset falls as the content scrolls: with limits -200 to 0, offset -50 is 0.75
  // of the range from the lowest, hence a share of 0.25.
  return horizontal ? 1 - share : share;
}

void ScrollView::ScrollToShare(float share, float seconds) {
  if (direction_ == ScrollDirection::Horizontal) return SetOffset({x_.Lowest() * share, y_.Position()}, seconds);
  SetOffset({x_.Position(), std::lerp(y_.Lowest(), y_.Highest(), share)}, seconds);
}

bool ScrollView::OnTouchBegan(const Touch& touch) {
  if ((drag_ && !Follows(touch)) || !Widget::OnTouchBegan(touch)) return false;
  Grab(touch, *this);
  return true;
}

bool ScrollView::FollowTouchOf(Node& source, const Touch& touch) {
  if (!OnTouchBegan(touch) || !drag_) return false;
  drag_->source = &source;
  // Makes OnDescendantTouch ignore this touch if the source also propagates it, so that no
  // movement is followed twice.
  drag_->handedOn = true;
  return true;
}

void ScrollView::OnTouchMoved(const Touch& touch) {
  if (!Follows(touch)) return;
  Widget::OnTouchMoved(touch);
  // Asks again because handlers called by the line above may have ended the drag.
  if (Follows(touch)) Follow(touch);
  if (IsDragging()) SetHighlighted(false);
}

void ScrollView::OnTouchEnded(const Touch& touch) {
  if (!Follows(touch)) return;
  Release(true);
  Widget::OnTouchEnded(touch);
}

void ScrollView::OnTouchCancelled(const Touch& touch) {
  if (!Follows(touch)) return;
  Release(false);
  Widget::OnTouchCancelled(touch);
}

void ScrollView::OnDescendantTouch(TouchPhase phase, Widget& touched, const Touch& touch) {
  const bool fromSource = Follows(touch) && drag_->source == &touched;
  if (fromSource && drag_->handedOn) return;
  if (phase == TouchPhase::Began && IsTouchEnabled() && (!drag_ || Follows(touch))) return Grab(touch, touched);
  if (!fromSource) return;
  if (phase == TouchPhase::Moved) Follow(touch);
  // Comes before Release, while the drag is still known. Without its highlight the touched widget
  // reports its touch as cancelled, so scrolling by a button does not click it.
  if (IsDragging()) touched.SetHighlighted(false);
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) Release(phase == TouchPhase::Ended);
}

void ScrollView::Grab(const Touch& touch, Widget& source) {
  drag_ = Drag{.finger = touch.id, .followedTo = ToLocal(touch.location), .source = &source};
  x_.Grab();
  y_.Grab();
}

void ScrollView::Follow(const Touch& touch) {
  const Vec2 here = ToLocal(touch.location);
  Vec2 step = here - drag_->followedTo;
  if (direction_ == ScrollDirection::Vertical) step.x = 0;
  if (direction_ == ScrollDirection::Horizontal) step.y = 0;
  // followedTo stays put until the threshold is passed, so slow movement adds up and the first
  // step covers it all. Movement across a locked direction has been zeroed and does not count.
  if (!drag_->scrolls && step.Length() < kDragDistance) return;
  drag_->scrolls = true;
  drag_->followedTo = here;
  x_.Drag(step.x);
  y_.Drag(step.y);
  ApplyOffset();
}

void ScrollView::Release(bool coast) {
  // Forgets the drag first, so a repeated or nested call does nothing.
  if (!std::exchange(drag_, std::nullopt)) return;
  x_.Release(coast);
  y_.Release(coast);
  OnReleased(coast ? Vec2(x_.DragSpeed(), y_.DragSpeed()) : Vec2());
}

void ScrollView::Update(float seconds) {
  if (drag_ && !(drag_->source && drag_->source->IsRunning())) Release(true);
  x_.Step(seconds);
  y_.Step(seconds);
  ApplyOffset();
}

void ScrollView::OnExit() { Release(false); }

void ScrollView::ApplyOffset() {
  const Vec2 offset(x_.Position(), y_.Position());
  // GetOffset reads the content node, which still holds the offset last applied; a view at rest
  // therefore reports nothing.
  if (offset == GetOffset()) return;
  content_->SetPosition(offset);
  OnScrolled();
}

}  // namespace engine
