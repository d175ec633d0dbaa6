#pragma once

#include "shop/frame/GSModalLayer.h"

class MenuItemSpriteEx;

// Sells a chosen number of one of the bag's items for coins. The bag closes it once the sale is made.
class SalePropLayer : public GSModalLayer {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_SALEPROPLAYER";

  static engine::Ref<SalePropLayer> create(int propId);
  explicit SalePropLayer(int propId) : propId_(propId) {}
  bool Init();

  void updateData();
  void menuCallBack(std::string_view button);
  // The toast of a sale that was not sent or not answered. It touches no window, so it may run after the dialog closed.
  static void timeOut();

  int GetCount() const { return count_; }

 private:
  int propId_;
  int count_ = 0;
  engine::Label* number_ = nullptr;
  engine::Label* total_ = nullptr;
  engine::Label* priceTitle_ = nullptr;
};
