/*
 * Turns touches on a row of cards into either a button press or a sideways drag. OnTouchBegan
 * offers the touch to the cards' menus and remembers the one that takes it. OnTouchMoved passes
 * moves on to that menu until the finger has gone too far for a tap, then cancels the button and
 * lets move drag the strip. EndTouch finishes the press or has endMove turn the drag into a glide.
 */
#include "lobby/panels/LobbyPanelTouch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/base/TickCount.h"

using namespace engine;

namespace {

constexpr float kBarHeight = 65;  // Above and below the strip, where touches are not its own.
constexpr float kLongestTap = 15;
constexpr int kGlideTag = 256;

// Beyond its limits the strip follows the finger reluctantly, and not far.
constexpr float kOverdragRate = 0.2f;
constexpr float kLongestOverdrag = 50;

// Seconds. A flick and its glide take kFlickAndGlide together.
constexpr float kQuickestFlick = 0.06f;
constexpr float kSlowestFlick = 1.6f;
constexpr float kFlickAndGlide = 0.4f;
constexpr float kShortestGlide = 0.2f;

}  // namespace

Ref<lbpMenu> lbpMenu::createWithoutTouch() {
  auto menu = Create<lbpMenu>();
  menu->SetListensForTouches(false);
  return menu;
}

void LobbyPanelTouch::Init() {
  SetAnchor(anchor::kLeft);
  m_pScrollNode = Add<Node>({.name = "Strip"});
  // The negative growth takes 65 off the top and the bottom and leaves the full width.
  m_rcTouch = Rect(Vec2(), DesignSize()).Grown(0, -kBarHeight);
}

lbpMenu& LobbyPanelTouch::AddMenu(Node& card) {
  return *m_vecMenu.emplace_back(card.AddChild(lbpMenu::createWithoutTouch()));
}

void LobbyPanelTouch::SlideInFrom(float y, float seconds) {
  SetPosition({0, y});
  runShowAction(*this, seconds, {0, DesignCenter().y - 10});
}

bool LobbyPanelTouch::OnTouchBegan(const Touch& touch) {
  if (!IsVisible()) return false;
  // A button still held from an earlier touch is released before touchOwner_ is overwritten.
  cancelButton();
  m_bMoving = false;
  m_nTouchTick = NCLIB::NcGetTickCount();
  const auto owner = std::ranges::find_if(m_vecMenu, [&](lbpMenu* menu) { return menu->OnTouchBegan(touch); });
  touchOwner_ = owner == m_vecMenu.end() ? nullptr : *owner;
  ownedTouch_ = touch;
  return m_rcTouch.Contains(touch.location);
}

void LobbyPanelTouch::OnTouchMoved(const Touch& touch) {
  if (!IsVisible()) return;
  if (IsDragging()) return move(touch.Delta(), 0);
  // Measured from where the touch began, and only sideways. The move that passes 15 units just
  // marks the drag, and the strip starts to follow with the next one. The mark stays until a new
  // touch begins, even if the finger returns.
  if (std::abs(touch.location.x - touch.start.x) > kLongestTap) m_bMoving = true;
  if (m_bMoving) {
    cancelButton();
  } else if (touchOwner_) {
    touchOwner_->OnTouchMoved(touch);
  }
}

void LobbyPanelTouch::OnTouchEnded(const Touch& touch) { EndTouch(touch, &Menu::OnTouchEnded); }

void LobbyPanelTouch::OnTouchCancelled(const Touch& touch) { EndTouch(touch, &Menu::OnTouchCancelled); }

// Serves both endings, with `end` naming the menu method to call. touchOwner_ is cleared before
// that call, so a button's handler that comes back to cancelButton finds nothing to cancel.
void LobbyPanelTouch::EndTouch(const Touch& touch, void (Menu::*end)(const Touch&)) {
  if (!IsVisible()) return;
  if (IsDragging()) {
    endMove(static_cast<float>(NCLIB::NcGetTickCount() - m_nTouchTick) / 1000, touch.location - touch.start);
  } else if (touchOwner_ && touch.id == ownedTouch_.id) {
    (std::exchange(touchOwner_, nullptr)->*end)(touch);
  }
}

void LobbyPanelTouch::cancelButton() {
  if (Menu* owner = std::exchange(touchOwner_, nullptr)) owner->OnTouchCancelled(ownedTouch_);
}

// Stops a running glide first, so that it does not pull against the finger or a newer glide.
void LobbyPanelTouch::move(Vec2 delta, float seconds) {
  Strip().StopActionByTag(kGlideTag);
  if (seconds <= 0) return FollowFinger(delta.x);
  const float x = std::clamp(Strip().GetX() + delta.x, minXOffset(), maxXOffset());
  Strip().RunAction(act::Ease(ease::SineOut, act::MoveTo(seconds, {x, Strip().GetY()})), kGlideTag);
}

// With limits 0 and 80, a strip at 75 dragged by 10 would pass 80, so it moves only 2, to 77.
// However long the drag, it stops at 130.
void LobbyPanelTouch::FollowFinger(float dx) {
  const float x = Strip().GetX();
  const bool beyondLimits = x + dx > maxXOffset() || x + dx < minXOffset();
  const float target = x + (beyondLimits ? dx * kOverdragRate : dx);
  Strip().SetX(std::clamp(target, minXOffset() - kLongestOverdrag, maxXOffset() + kLongestOverdrag));
}

// Carries on at the drag's average speed. 60 units in 0.1 s leave 0.3 s of glide and 180 more
// units, before move applies the limits. A drag that is too quick or too slow gets a glide of no
// distance, which still brings an overdragged strip back inside. The quick case also keeps the
// division away from zero.
void LobbyPanelTouch::endMove(float seconds, Vec2 delta) {
  if (seconds <= kQuickestFlick || seconds >= kSlowestFlick) return move({}, kShortestGlide);
  const float glide = std::max(kFlickAndGlide - seconds, kShortestGlide);
  move({delta.x / seconds * glide, 0}, glide);
}
