/*
 * Shares one touch between the buttons of a menu and the list around them. OnTouchBegan records
 * where the touch began, and moves inside the touch rectangle go to both. On release IsTouchEvent
 * decides whether the buttons get the end of the touch or a cancel.
 */
#include "framework/ui/controls/MenuEx.h"

#include "engine/widgets/TableView.h"

using namespace engine;

namespace {

constexpr float kTapTolerance = 15;

}  // namespace

Ref<MenuEx> MenuEx::createWithArray(const std::vector<Item>& items) {
  auto menu = Create<MenuEx>();
  for (const Item& item : items) menu->AddChild(item);
  return menu;
}

void MenuEx::setEventNode(ScrollView* list) {
  list_ = list;
  if (dynamic_cast<TableView*>(list)) touchRect_ = {list->GetPosition(), list->GetContentSize()};
}

bool MenuEx::IsTouchEvent(Vec2 point) const {
  const Vec2 moved = point - touchStart_;
  // Each axis is checked by itself, so 14 across and 14 up is still a tap, while 15 on either is a
  // drag.
  return !forwardsDrags_ ||
         (std::abs(moved.x) < kTapTolerance && std::abs(moved.y) < kTapTolerance && touchRect_.Contains(point));
}

// A touch that misses every button reaches the list by itself.
bool MenuEx::OnTouchBegan(const Touch& touch) {
  if (touchRect_.IsEmpty() || !touchRect_.Contains(touch.location) || !Menu::OnTouchBegan(touch)) return false;
  touchStart_ = touch.location;
  if (forwardsDrags_ && list_) list_->FollowTouchOf(*this, touch);
  return true;
}

void MenuEx::OnTouchMoved(const Touch& touch) {
  if (!touchRect_.Contains(touch.location)) return;
  if (list_) list_->OnTouchMoved(touch);
  Menu::OnTouchMoved(touch);
}

void MenuEx::OnTouchEnded(const Touch& touch) {
  // A button's handler may remove this menu, which has to last until the method returns.
  const Ref<MenuEx> held = this;
  const bool isTap = IsTouchEvent(touch.location);
  // A tap on a button cancels the list's touch, so that the list does not take the same release as
  // its own.
  if (list_) isTap&& GetSelectedItem() ? list_->OnTouchCancelled(touch) : list_->OnTouchEnded(touch);
  isTap ? Menu::OnTouchEnded(touch) : Menu::OnTouchCancelled(touch);
}

void MenuEx::OnTouchCancelled(const Touch& touch) {
  if (list_) list_->OnTouchCancelled(touch);
  Menu::OnTouchCancelled(touch);
}
