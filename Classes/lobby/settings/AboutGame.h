#pragma once

#include "framework/ui/modal/ModalLayer.h"

// The game's name, version and maker.
class AboutGame : public ModalLayerEx {
 public:
  void Init();
  void TouchLayerOutSide() override { CloseWindow(); }
};
