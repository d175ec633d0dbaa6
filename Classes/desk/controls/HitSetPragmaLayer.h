#pragma once

#include "desk/controls/GameNodeEx.h"
#include "desk/controls/TeachStages.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
}  // namespace engine

// The button that shows the cue's hit point and elevation, and opens the picker that changes them.
class HitSetPragmaLayer : public GameNodeEx {
 public:
  explicit HitSetPragmaLayer(DeskLayer* desk) : GameNodeEx(desk) {}
  void Init();

  // These only change what is shown.
  void SetHitPoint(float x, float y);
  void SetHitAngle(float radians);
  void SetHitPragma(engine::Vec2 point, float radians);

  void SetMenuEnable(bool enabled);
  void LockPragmaBt(bool locked);
  // The look of the other player's turn.
  void setGreyHitVisible(bool grey);
  engine::MenuItem* Button() const { return button_; }
  SeniorTeachStages& TeachStages() { return teach_; }

  void ShowHitLayer();
  void HitBtPress();
  void BtRepair();
  void BtCancle();

 private:
  struct Elevation {
    engine::Node* background = nullptr;
    engine::Node* needle = nullptr;
    engine::Node* badge = nullptr;
    engine::Label* number = nullptr;
  };
  struct GreyLook {
    engine::Node* background = nullptr;
    engine::Node* marker = nullptr;
    engine::Node* needle = nullptr;
  };

  void AddElevation();
  void AddGreyLook();
  void PostTeachProgress() const;
  bool OfferRepair();

  engine::Menu* menu_ = nullptr;
  engine::MenuItem* button_ = nullptr;
  engine::Node* marker_ = nullptr;
  engine::Node* lock_ = nullptr;
  Elevation elevation_;
  GreyLook grey_;
  engine::Vec2 hitPoint_;
  float hitAngle_ = 0;
  SeniorTeachStages teach_;
};
