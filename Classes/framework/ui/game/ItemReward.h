#pragma once

#include <vector>

#include "framework/base/ItemInfo.h"
#include "framework/ui/modal/ModalLayer.h"

// The pop-up that announces the subsidy for a player who is low on coins. A touch outside closes it.
class ItemReward : public ModalLayerEx {
 public:
  // `count` goes into the explanation. Null without rewards. The caller hands it to ModalManager.
  static engine::Ref<ItemReward> create(const std::vector<MPMSG::ItemInfo>& rewards, int count);

  bool Init(const std::vector<MPMSG::ItemInfo>& rewards, int count);
  void TouchLayerOutSide() override { CloseWindow(); }
};
