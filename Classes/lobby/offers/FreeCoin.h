#pragma once

#include "framework/core/Notification.h"
#include "lobby/offers/OfferWindow.h"

// Counts down to the next free coins and lets the player claim them. It also offers the reward for liking the game.
class FreeCoin : public OfferWindow, public Notification {
 public:
  static constexpr char kTag[] = "FreeCoin0427";

  static engine::Ref<FreeCoin> create() { return engine::Create<FreeCoin>(); }
  ~FreeCoin() override;

  void Init();
  virtual void updateInfo();
  void BtMenuCallBack(engine::MenuItem& button) override;
  void OnNotification(const std::string& name, const engine::Value& value) override;
  void ShowLayerUp() override;
  void HideLayerEnterCallBack() override;

 private:
  struct ClaimButton {
    engine::MenuItem* item = nullptr;
    engine::Label* readyText = nullptr;
    engine::Label* waitingText = nullptr;
    engine::Label* countdown = nullptr;
  };

  void AddClaimButton();
  void AddLikeButton();

  ClaimButton claim_;
};
