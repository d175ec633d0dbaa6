#pragma once

#include "desk/controls/GameNodeEx.h"

namespace engine {
class DigitLabel;
class ProgressNode;
class Sprite;
}  // namespace engine

// The power bar: pulling it down sets the power, and letting go plays the shot. Powers run from 0 to 1.
class UniqueHitPercentPanel : public GameNodeEx {
 public:
  // A release at this power or less is no shot.
  static constexpr float kLeastPower = 0.01F;

  explicit UniqueHitPercentPanel(DeskLayer* desk) : GameNodeEx(desk) {}
  void Init();

  // Puts the bar on the side that the hand setting and the turn ask for.
  void ReSizeFrame();
  // In layer points.
  engine::Rect FrameBox() const { return frame_->GetBoundingBox(); }
  void SetHitCueId(int cueId, int skin);
  // Only changes what is shown.
  void SetHitPercent(float power);
  float GetHitPercent() const { return power_; }
  // The power of a finger at that layer point.
  float GetShowPercent(engine::Vec2 point) const;
  // The mark of the shot that was taken back.
  void SetLastHitPercent(bool show, float power);
  // Fills the bar from nothing, for the other player's stroke.
  void RunActionToPercent(float target, float seconds);

  void SetVisible(bool visible) override;
  bool IsTouched(const engine::Touch& touch) override;
  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchMoved(const engine::Touch& touch) override;
  void OnTouchEnded(const engine::Touch& touch) override;

 private:
  struct Filling {
    float target = 0;
    float step = 0;
    float current = 0;
  };

  void RunActionTime();
  void flushHitNum();
  bool IsPulling() const;
  bool TutorialAllowsPull() const;
  void Pull(const engine::Touch& touch);
  void CancelShot();
  // Where in the slot that power lies.
  engine::Vec2 SlotPoint(float power) const;

  engine::Node* background_ = nullptr;
  engine::ProgressNode* fill_ = nullptr;
  engine::Node* frame_ = nullptr;
  engine::Node* slot_ = nullptr;  // clips the cue
  engine::Sprite* cue_ = nullptr;
  engine::Node* lastShot_ = nullptr;
  engine::DigitLabel* number_ = nullptr;
  Filling filling_;
  float power_ = 0;
  int cueId_ = -1;
  bool pulling_ = false;
};
