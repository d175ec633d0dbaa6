#pragma once

#include "shop/frame/GSModalLayer.h"

// Buys a number of one item, with coins or with gems as the catalogue prices it. It stays open while the purchase
// runs; the window beneath closes it on success. Add it with an empty tag: it registers under kName.
class BuyFragmentLayer : public GSModalLayer {
 public:
  static constexpr char kName[] = "MODE_TAG_BUYFRAMENTLAYER";

  // A count below 1 is taken as 1.
  static engine::Ref<BuyFragmentLayer> create(int propId, int count);

  BuyFragmentLayer(int propId, int count) : propId_(propId), count_(std::max(count, 1)) {}
  bool Init();

  void updateData();
  static void timeOut();

 private:
  void AddItem();
  void AddCounter();
  void AddTotal();
  void AddButtons();
  void menuCallBack(engine::MenuItem& button);
  void Buy();
  bool SoldForGems() const;

  int propId_;
  int count_;
  engine::Sprite* unitIcon_ = nullptr;
  engine::Sprite* totalIcon_ = nullptr;
  engine::Label* unitPrice_ = nullptr;
  engine::Label* number_ = nullptr;
  engine::Label* priceTitle_ = nullptr;
  engine::Label* total_ = nullptr;
  engine::Menu* menu_ = nullptr;
};
