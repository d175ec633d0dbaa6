#pragma once

#include "shop/frame/GSModalLayer.h"
#include "shop/store/StoreFace.h"

// Rents a gem cue or a table for 1, 7, 30 or 365 days. Add it under kTag; it closes itself once the purchase is sent,
// and the window beneath hears the result.
class GSBuyModel : public GSModalLayer {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_BUYPROPLAYER";
  static constexpr int kFirstBoxTag = 25;

  static engine::Ref<GSBuyModel> create(int propId, GAMESTOREFACE face);

  GSBuyModel(int propId, GAMESTOREFACE face) : propId_(propId), face_(face) {}
  bool Init();

  void setCheckState(int tag);
  // A purchase had no answer in time; the dialog is gone by then.
  static void timeOut();

 private:
  void AddPeriods();
  void AddProp();
  void AddBuyButton();
  void checkBoxCallBack(engine::MenuItem& box);
  void menuCallBack(engine::MenuItem& button);
  void Buy();
  void ShowPrice();
  std::string CurrencyIcon() const;

  int propId_;
  GAMESTOREFACE face_;
  int period_ = 0;
  engine::Label* perDay_ = nullptr;
  engine::Label* price_ = nullptr;
  engine::Sprite* priceIcon_ = nullptr;
  engine::Menu* menu_ = nullptr;
};
