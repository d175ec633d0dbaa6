#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/scene/Layer.h"
#include "framework/resources/ResAutoPool.h"

// A layer that swallows every touch that reaches it. A subclass's Init must call this one's.
class ModalLayer : public engine::Layer {
 public:
  bool Init();
  virtual void CreatListen() { ListenForTouches(); }
};

// Blocks touches, unseen, while a window waits to be shown.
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
  // True from the end of the appear animation to the start of the hide animation. The window's buttons do not ask.
  bool CanTouch() const { return touchable_; }
  bool IsHiding() const { return hiding_; }
  // ModalManager::RemoveModalLayer with the window's own name.
  void CloseWindow();

  // Hook: a touch began outside the touch rectangle of a touchable window.
  virtual void TouchLayerOutSide() {}
  virtual void ShowLayer();
  virtual void ShowLayerCallBack();
  // Hook: the window has appeared.
  virtual void ShowLayerUp() {}
  virtual void HideLayerDown();
  // Hook: a sliding window is about to leave.
  virtual void HideLayerEnterCallBack() {}
  virtual void HideLayerFinishCallBack() { RemoveFromParent(); }

  bool OnTouchBegan(const engine::Touch& touch) override;

 private:
  struct Path {
    engine::Vec2 origin, showed, removed;
  };

  engine::ActionRef AppearAnimation() const;
  engine::ActionRef HideAnimation();

  LayerAppearType type_ = LayerAppearType::Slide;
  Path path_;
  engine::Rect touchRect_;
  bool touchable_ = false;
  bool hiding_ = false;
};
