#pragma once

#include "engine/widgets/ScrollAxis.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal, Both };

// A window, anchored at its bottom left, onto larger content that follows the finger, coasts and bounces. Its own
// content size is that of the window; what scrolls is added to Content().
//
// The offset is the position of the content's bottom left corner. Its y runs from (window − content) at the top to 0
// at the end, and its x from 0 to (window − content). Content shorter than the window stays at the top.
class ScrollView : public Widget {
 public:
  ScrollView();

  void Init(Size viewSize = {}, ScrollDirection direction = ScrollDirection::Vertical);

  Node& Content() { return *content_; }
  Size GetInnerSize() const { return content_->GetContentSize(); }
  // Both keep the distance scrolled from the top left, as far as the new size allows.
  void SetInnerSize(Size size) { Resize(GetContentSize(), size); }
  void SetContentSize(Size viewSize) override { Resize(viewSize, GetInnerSize()); }

  ScrollDirection GetDirection() const { return direction_; }
  // On at first.
  void SetBounces(bool bounces);

  Vec2 GetOffset() const { return content_->GetPosition(); }
  Vec2 GetMinOffset() const { return {x_.Lowest(), y_.Lowest()}; }
  Vec2 GetMaxOffset() const { return {x_.Highest(), y_.Highest()}; }
  // Kept within the limits. With a duration the content glides there.
  void SetOffset(Vec2 offset, float seconds = 0);
  // Along the direction of scrolling: 0 at the top or left, 1 at the end.
  float GetScrolledShare() const;
  void ScrollToShare(float share, float seconds = 0);
  void JumpToTop() { ScrollToShare(0); }
  // After every change of the offset.
  void SetOnScrolled(Handler<ScrollView> handler) { onScrolled_ = std::move(handler); }

  bool IsDragging() const { return drag_ && drag_->scrolls; }
  bool IsMoving() const { return x_.IsMoving() || y_.IsMoving(); }

  // A touch that did not begin here is ignored, and one that begins again starts afresh.
  bool OnTouchBegan(const Touch& touch) override;
  void OnTouchMoved(const Touch& touch) override;
  void OnTouchEnded(const Touch& touch) override;
  void OnTouchCancelled(const Touch& touch) override;
  // OnTouchBegan for a touch that `source` has claimed and will hand on. The view lets go by itself if `source` leaves
  // the scene first, as a row does when it scrolls away.
  bool FollowTouchOf(Node& source, const Touch& touch);

 protected:
  virtual void OnScrolled() { onScrolled_(*this); }
  // The finger has left, going at `speed` points a second, and the content is free.
  virtual void OnReleased(Vec2 /*speed*/) {}
  bool Follows(const Touch& touch) const { return drag_ && drag_->finger == touch.id; }

  void Update(float seconds) override;
  void OnExit() override;
  void OnDescendantTouch(TouchPhase phase, Widget& touched, const Touch& touch) override;

 private:
  struct Drag {
    int finger = 0;
    Vec2 followedTo{};  // In the view's space.
    bool scrolls = false;
    Weak<Node> source{};  // Whose listener has the touch.
    bool handedOn = false;
  };

  void Resize(Size viewSize, Size innerSize);
  void Grab(const Touch& touch, Widget& source);
  void Follow(const Touch& touch);
  void Release(bool coast);
  void ApplyOffset();

  Ref<Node> content_;
  ScrollAxis x_;
  ScrollAxis y_;
  ScrollDirection direction_ = ScrollDirection::Vertical;
  std::optional<Drag> drag_;
  Handler<ScrollView> onScrolled_;
};

}  // namespace engine
