#pragma once

#include <cstdint>
#include <vector>

#include "engine/widgets/Menu.h"
#include "lobby/panels/LobbyPanel.h"

// The buttons of one card. It does not listen for touches: its strip feeds it those that are no drag.
class lbpMenu : public engine::Menu {
 public:
  static engine::Ref<lbpMenu> createWithoutTouch();
};

// A row of cards that follows the finger sideways. A touch ends as a tap on a card or as a flick, never as both.
// The lobby hands it the touches while it is the strip on the screen.
class LobbyPanelTouch : public LobbyPanel {
 public:
  // A subclass's Init must call this one's.
  void Init();

  virtual bool OnTouchBegan(const engine::Touch& touch);
  virtual void OnTouchMoved(const engine::Touch& touch);
  virtual void OnTouchEnded(const engine::Touch& touch);
  virtual void OnTouchCancelled(const engine::Touch& touch);

  virtual bool getEnableMoved() const { return m_bEnableMoved; }
  virtual void setEnableMoved(bool enabled) { m_bEnableMoved = enabled; }

  // Glides and stops inside the limits. In no time it follows the finger, and gives a little beyond them.
  virtual void move(engine::Vec2 delta, float seconds);
  // A drag by `delta` that took `seconds` is over: the strip coasts on.
  virtual void endMove(float seconds, engine::Vec2 delta);
  // Lets go of whatever button is pressed.
  virtual void cancelButton();

  // The limits of the x of the node that carries the cards.
  virtual float minXOffset() const { return 0; }
  virtual float maxXOffset() const { return 80; }

 protected:
  engine::Node& Strip() const { return *m_pScrollNode; }
  const std::vector<lbpMenu*>& Menus() const { return m_vecMenu; }
  // Of buttons that overlap, the one added last is pressed.
  lbpMenu& AddMenu(engine::Node& card);
  // Slides from that height to the middle of the screen, and back.
  void SlideInFrom(float y, float seconds);
  void SlideOutTo(float y, float seconds) { runHideAction(*this, seconds, {0, y}); }

 private:
  bool IsDragging() const { return m_bMoving && m_bEnableMoved; }
  void FollowFinger(float dx);
  void EndTouch(const engine::Touch& touch, void (engine::Menu::*end)(const engine::Touch&));

  engine::Node* m_pScrollNode = nullptr;
  std::vector<lbpMenu*> m_vecMenu;
  lbpMenu* touchOwner_ = nullptr;
  engine::Touch ownedTouch_;
  engine::Rect m_rcTouch;
  std::uint32_t m_nTouchTick = 0;
  bool m_bEnableMoved = true;
  bool m_bMoving = false;
};
