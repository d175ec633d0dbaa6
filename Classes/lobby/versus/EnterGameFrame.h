#pragma once

#include "engine/text/Label.h"
#include "framework/ui/modal/ModalLayer.h"

// No opponent has come: counts down to the table, where the player may practise while waiting.
class EnterGameFrame : public ModalLayerEx {
 public:
  static constexpr char kTag[] = "ModalL_Tag_1v1TimeOut";

  bool Init();

 private:
  void AddButton();
  void CountDown();
  void Enter();

  engine::Label* countLabel_ = nullptr;
  int count_ = 5;
};

// Flips to a new scene with the current room's table.
void GoToOnlineDesk();
