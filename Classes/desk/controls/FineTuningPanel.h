#pragma once

#include "desk/controls/GameNodeEx.h"
#include "desk/controls/TeachStages.h"

namespace engine {
class Sprite;
}

// A wheel beside the table whose roll turns the aim by a little. The table view does the turning.
class FineTuningPanel : public GameNodeEx {
 public:
  FineTuningPanel(DeskLayer* desk, bool left) : GameNodeEx(desk), left_(left) {}
  void Init();

  void ChangeHandType(bool useLeft);
  // Scrolls the wheel's ridges.
  void Roll(float distance);
  // Points, upwards, of the finger's last move.
  float GetLastRollDistance() const { return lastRoll_; }
  // Whether the settings put the wheel on the left. With free hit both wheels work, so each answers for itself.
  bool bUseLeft() const;
  // Slides in or out.
  void ShowOrHideAction(bool show);
  void SetTeachStage(HighCueStage stage) { teachStage_ = stage; }

  // The settings, the table and the tutorials may overrule `visible`.
  void SetVisible(bool visible) override;
  bool IsTouched(const engine::Touch& touch) override;
  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchMoved(const engine::Touch& touch) override;

 private:
  // -1 on the left, 1 on the right.
  float Side() const { return left_ ? -1.0F : 1.0F; }
  bool MayShow() const;
  void PostTeachProgress();

  engine::Sprite* wheel_ = nullptr;
  engine::Sprite* frame_ = nullptr;
  engine::Rect touchRect_;
  float lastRoll_ = 0;
  float inset_ = 0;
  HighCueStage teachStage_ = HighCueStage::None;
  bool left_;
  bool shown_ = false;
};
