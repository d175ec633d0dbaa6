/*
 * Turns raw touches into highlight, handler calls and clicks. The listener calls the virtual
 * OnTouch methods, and each of these settles the highlight, tells the widgets around through
 * Propagate and then calls Report. That order lets a surrounding scroll view clear the highlight
 * before the widget decides whether the touch was a click.
 */
#include "engine/widgets/Widget.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

Widget* WidgetAround(const Node& node) {
  for (Node* above = node.GetParent(); above; above = above->GetParent()) {
    if (auto* widget = dynamic_cast<Widget*>(above)) return widget;
  }
  return nullptr;
}

}  // namespace

Widget::Widget() {
  SetAnchor(anchor::kCenter);
  SetCascadeColor(true);
  SetCascadeOpacity(true);
}

void Widget::SetOnClick(Handler<Widget> handler) {
  onClick_ = std::move(handler);
  SetTouchEnabled(true);
}

void Widget::SetOnTouch(TouchHandler handler) {
  onTouch_ = std::move(handler);
  SetTouchEnabled(true);
}

void Widget::SetTouchEnabled(bool enabled) { Listener().enabled = enabled; }

TouchListener& Widget::Listener() {
  // Made on first use and disabled, so widgets that never deal with touches have no listener.
  if (!listener_) {
    listener_ = AddTouchListener({.began = [this](const Touch& touch) { return OnTouchBegan(touch); },
                                  .moved = [this](const Touch& touch) { OnTouchMoved(touch); },
                                  .ended = [this](const Touch& touch) { OnTouchEnded(touch); },
                                  .cancelled = [this](const Touch& touch) { OnTouchCancelled(touch); },
                                  .enabled = false});
  }
  return *listener_;
}

bool Widget::TakesTouchAt(Vec2 world) const {
  // One disabled widget anywhere above is enough to refuse the touch.
  for (const Widget* widget = this; widget; widget = WidgetAround(*widget)) {
    if (!widget->enabled_) return false;
  }
  if (!touchArea_) return IsHit(world);
  // A touch area replaces the usual hit test and may reach beyond the widget's box, so visibility
  // and clipping are checked here.
  return IsShown() && touchArea_->Contains(ToLocal(world)) && !IsClippedAt(world);
}

void Widget::Click() {
  for (const Widget* widget = this; widget; widget = WidgetAround(*widget)) {
    if (!widget->enabled_) return;
  }
  if (!IsTouchEnabled() || !IsShown()) return;
  // A handler for the first report may drop the last other reference to the widget.
  const Ref<Widget> held = this;
  Report(TouchPhase::Began);
  Report(TouchPhase::Ended);
}

bool Widget::OnTouchBegan(const Touch& touch) {
  if (!TakesTouchAt(touch.location)) return false;
  highlighted_ = true;
  Propagate(TouchPhase::Began, touch);
  Report(TouchPhase::Began);
  return true;
}

void Widget::OnTouchMoved(const Touch& touch) {
  // Judged afresh on each move, so a finger that slides off and returns can still click.
  highlighted_ = TakesTouchAt(touch.location);
  Propagate(TouchPhase::Moved, touch);
  Report(TouchPhase::Moved);
}

void Widget::OnTouchEnded(const Touch& touch) {
  Propagate(TouchPhase::Ended, touch);
  // Read only after Propagate, which may have cleared it. A finger lifted outside, or from a
  // widget disabled meanwhile, ends as cancelled.
  Report(std::exchange(highlighted_, false) && enabled_ ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Widget::OnTouchCancelled(const Touch& touch) {
  highlighted_ = false;
  Propagate(TouchPhase::Cancelled, touch);
  Report(TouchPhase::Cancelled);
}

void Widget::Propagate(TouchPhase phase, const Touch& touch) {
  touch_ = touch;
  if (!propagates_) return;
  // Holds each widget while its handler runs; the next one is looked up afterwards, so the walk
  // follows the tree as the handler left it.
  for (Ref<Widget> around = WidgetAround(*this); around; around = WidgetAround(*around)) {
    around->OnDescendantTouch(phase, *this, touch);
  }
}

void Widget::Report(TouchPhase phase) {
  const Ref<Widget> held = this;
  if (phase == TouchPhase::Ended) OnClicked();
  // Calls a copy, so the handler may replace itself while running. A click runs OnClicked first,
  // then this, then the click handler.
  if (const TouchHandler handler = onTouch_) handler(*this, phase);
  if (phase == TouchPhase::Ended) onClick_(*this);
}

void Panel::Init(Size size, Color background) {
  SetAnchor(anchor::kBottomLeft);
  SetContentSize(size);
  background_ = background;
}

void Panel::Draw(Renderer& renderer, const Affine& toWorld) {
  // A fully transparent background costs no drawing.
  if (background_.a > 0) renderer.FillRect(GetContentRect(), background_ * GetDisplayedColor(), toWorld);
}

}  // namespace engine
