#pragma once

#include "framework/ui/modal/ModalLayer.h"

// Asks the player to rate the app: now, never or later.
class EvaluationFrame : public ModalLayerEx {
 public:
  // After a won game, once a day, until the player has answered for this version of the app.
  static void ShowIfDue();

  void Init();

 private:
  void MenuGoodCallBack();
  void MenuResufeCallBack();
  void MenuNextCallBack();
};
