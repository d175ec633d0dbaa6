#pragma once

#include <concepts>
#include <vector>

#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

// A menu inside a scrolling list: a drag that starts on a button scrolls the list, and only a tap presses the button.
// It takes no touch until it has a touch rectangle.
class MenuEx : public engine::Menu {
 public:
  using Item = engine::Ref<engine::MenuItem>;

  static engine::Ref<MenuEx> createWithArray(const std::vector<Item>& items);
  static engine::Ref<MenuEx> createWithItem(Item item) { return createWithArray({std::move(item)}); }
  static engine::Ref<MenuEx> create(std::convertible_to<Item> auto... items) {
    return createWithArray(std::vector<Item>{std::move(items)...});
  }

  // In scene points.
  void setRectEx(const engine::Rect& rect) { touchRect_ = rect; }
  // When off, the list hears nothing and any touch that ends on a button presses it.
  void setMoveEnable(bool enabled) { forwardsDrags_ = enabled; }
  // For a table view, its position and size also become the touch rectangle.
  void setEventNode(engine::ScrollView* list);
  // Whether the present touch would be a tap if it ended there.
  bool IsTouchEvent(engine::Vec2 point) const;

  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchMoved(const engine::Touch& touch) override;
  void OnTouchEnded(const engine::Touch& touch) override;
  void OnTouchCancelled(const engine::Touch& touch) override;

 private:
  engine::Vec2 touchStart_;
  engine::Rect touchRect_;
  engine::Weak<engine::ScrollView> list_;
  bool forwardsDrags_ = true;
};
