#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/scene/Layer.h"
#include "framework/resources/ResAutoPool.h"

// A layer that swallows every touch that reaches it. A subclass's Init must call this one's.
//
// The back key goes to the window in front of all others on the scene, and to it alone: never to a window behind it,
// nor to the screen. The window takes it as its own back, close, cancel or "later", as a touch beside it where that
// closes it, or else as nothing while it stays. The screen's own back key acts only with no window in front. A window
// that the key closed keeps it until it has gone, so that a second press opens nothing on the screen behind it.
class ModalLayer : public engine::Layer {
 public:
  bool Init();
  virtual void CreatListen() { ListenForTouches(); }

  // What the back key does while the window is in front. By default nothing.
  virtual void TakeBackKey() {}
  // The screen beneath asks through this window about its own back key, and hears the key.
  virtual bool PassesBackKey() const { return false; }
  // A window on its way out has handed the screen back: the back key passes it by, to the window behind it.
  virtual bool IsLeaving() const { return false; }

 private:
  void OnBackKey() override;

  bool closedByBackKey_ = false;
};

// Blocks touches, unseen, while a window waits to be shown, and the back key with them.
class TransitionModal : public ModalLayer {};

// The base of every pop-up window. It covers the design area, its content is laid out in design points, and the window
// as a whole moves. ModalManager shows and closes it; nothing closes it by itself.
//
// The dim layer is put right when a closed window is destroyed, so keep a window by engine::Weak, never by engine::Ref.
class ModalLayerEx : public ModalLayer, public ResAutoPool {
 public:
  enum class LayerAppearType { Slide, Drop, Pop, None };

  ModalLayerEx() { SetLayerType(LayerAppearType::Slide); }
  ~ModalLayerEx() override;

  // From a small scale to 1, with a wobble.
  static engine::ActionRef PopAnimation();

  // Also sets the three points below.
  void SetLayerType(LayerAppearType type);
  void SetLayerOriginPoint(engine::Vec2 point) { path_.origin = point; }
  void SetLayerShowedPoint(engine::Vec2 point) { path_.showed = point; }
  void SetLayerRemovedPoint(engine::Vec2 point) { path_.removed = point; }

  // In scene points. While it is all zero no touch counts as outside.
  virtual void SetTouchRect(const engine::Rect& rect) { touchRect_ = rect; }
  virtual void SetCanTouch(bool canTouch) { touchable_ = canTouch; }
  // True from the end of the appear animation to the start of the hide animation. The window's buttons do not ask: from
  // the start of the hide animation the window holds their touches (Node::HoldTouches), and swallows them itself.
  bool CanTouch() const { return touchable_; }
  bool IsHiding() const { return hiding_; }
  // ModalManager::RemoveModalLayer with the window's own name.
  void CloseWindow();

  // Hook: a touch began outside the touch rectangle of a touchable window.
  virtual void TouchLayerOutSide() {}
  virtual void ShowLayer();
  virtual void ShowLayerCallBack();
  // Hook: the window has appeared. Not called for one that began to hide before its appear animation ended.
  virtual void ShowLayerUp() {}
  virtual void HideLayerDown();
  // Hook: a sliding window is about to leave.
  virtual void HideLayerEnterCallBack() {}
  virtual void HideLayerFinishCallBack() { RemoveFromParent(); }

  bool OnTouchBegan(const engine::Touch& touch) override;
  // The button that the back key presses, where the window's back, close, cancel or "later" is not one of the pictures
  // of a close or back button.
  void SetBackButton(engine::Node* button) { backButton_ = button; }
  // As a press of the button named by SetBackButton, or else of the window's close or back button, the one in front
  // when there are several; for a window that a touch outside its touch rectangle closes, as such a touch; else as
  // nothing.
  void TakeBackKey() override;
  bool IsLeaving() const override { return hiding_; }

 private:
  struct Path {
    engine::Vec2 origin, showed, removed;
  };

  engine::ActionRef AppearAnimation() const;
  engine::ActionRef HideAnimation();

  LayerAppearType type_ = LayerAppearType::Slide;
  Path path_;
  engine::Rect touchRect_;
  engine::Weak<engine::Node> backButton_;
  bool touchable_ = false;
  bool hiding_ = false;
};
