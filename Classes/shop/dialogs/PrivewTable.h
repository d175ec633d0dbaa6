#pragma once

#include "framework/ui/modal/ModalLayer.h"

// A table's cloth at nearly the full size of the screen, until the player lets go of it. It registers under its name.
class PrivewTable : public ModalLayerEx {
 public:
  static constexpr char kName[] = "MODEAL_TAG_PRIVEWTABLE";

  static engine::Ref<PrivewTable> create(int tableId);

  explicit PrivewTable(int tableId) : tableId_(tableId) {}
  bool Init();
  void OnTouchEnded(const engine::Touch& /*touch*/) override { CloseWindow(); }
  // As a touch.
  void TakeBackKey() override { CloseWindow(); }

 private:
  int tableId_;
};
