#pragma once

#include "framework/ui/modal/ModalLayer.h"

namespace engine {
class MenuItem;
}

// Tells a visitor that a feature needs a full account and, away from the table, offers to log in with one.
class LimitedTips : public ModalLayerEx {
 public:
  // For a visitor it shows the notice and gives true: the caller must then do nothing else.
  static bool I_VisitorCantSupply();

  void Init();
  void TouchLayerOutSide() override { CloseWindow(); }
  static void MenuCallBack(engine::MenuItem& button);

 private:
  void AddExplanation(engine::Vec2 center);
  void AddLoginButtons();
};
