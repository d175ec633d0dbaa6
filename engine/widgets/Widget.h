#pragma once

#include <functional>
#include <optional>

#include "engine/core/Handler.h"
#include "engine/scene/Node.h"

namespace engine {

// Ended means released on the widget; a touch released elsewhere, or taken over by a scroll view, is Cancelled.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A node that can be pressed. It is anchored in the middle, passes its colour and opacity on, and takes touches once
// touch is enabled, as it is for controls. A scroll view around it follows the same finger, and a drag cancels the
// press.
class Widget : public Node {
 public:
  using TouchHandler = std::function<void(Widget&, TouchPhase)>;

  Widget();

  // Both also enable touch.
  void SetOnClick(Handler<Widget> handler);
  void SetOnTouch(TouchHandler handler);

  // A disabled widget looks so, and neither it nor the widgets inside it take touches.
  bool IsEnabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsTouchEnabled() const { return listener_ && listener_->enabled; }
  void SetTouchEnabled(bool enabled);
  void SetSwallowsTouches(bool swallows) { Listener().swallows = swallows; }
  // Whether the scroll views around it hear of its touches. On at first.
  void SetPropagatesTouches(bool propagates) { propagates_ = propagates; }
  // Where it takes touches, in its own space, if not on its content.
  void SetTouchArea(const Rect& area) { touchArea_ = area; }
  bool IsHighlighted() const { return highlighted_; }
  void SetHighlighted(bool highlighted) { highlighted_ = highlighted; }
  // The touch it has now, or had last.
  const Touch& GetTouch() const { return touch_; }

  // As a tap on it, for a key that stands for the widget: its handlers hear a began and an ended touch. Nothing when
  // it takes no touches.
  void Click();

  // Its listener calls these; so may whoever wants to hand it a touch.
  virtual bool OnTouchBegan(const Touch& touch);
  virtual void OnTouchMoved(const Touch& touch);
  virtual void OnTouchEnded(const Touch& touch);
  virtual void OnTouchCancelled(const Touch& touch);

 protected:
  bool TakesTouchAt(Vec2 world) const;
  // Tells the widgets around this one.
  void Propagate(TouchPhase phase, const Touch& touch);
  // Tells the handlers; Ended is a click.
  void Report(TouchPhase phase);
  // What a click does to the widget itself, before the handlers hear of it.
  virtual void OnClicked() {}
  virtual void OnDescendantTouch(TouchPhase /*phase*/, Widget& /*touched*/, const Touch& /*touch*/) {}

 private:
  TouchListener& Listener();

  Handler<Widget> onClick_;
  TouchHandler onTouch_;
  TouchListener* listener_ = nullptr;
  std::optional<Rect> touchArea_;
  Touch touch_;
  bool enabled_ = true;
  bool highlighted_ = false;
  bool propagates_ = true;
};

// A box for other nodes, anchored at its bottom left, clear unless given a colour.
class Panel : public Widget {
 public:
  void Init(Size size = {}, Color background = color::kClear);
  void SetBackground(Color background) { background_ = background; }

 protected:
  void Draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  Color background_;
};

}  // namespace engine
