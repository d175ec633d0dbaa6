#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "framework/core/Notification.h"
#include "framework/resources/ResAutoPool.h"

// The coin and gem counters with their recharge buttons: 485 by 62 points, placed by its bottom left corner.
class MoneyLayer : public engine::Layer, public Notification, public ResAutoPool {
 public:
  // Which counters follow the player's document. A screen that counts coins itself writes to CoinText:
  // `Create<MoneyLayer>(MoneyLayer::Refresh{.coins = false})`.
  struct Refresh {
    bool coins = true;
    bool gems = true;
  };

  void Init() { Init(Refresh{}); }
  void Init(Refresh refresh);

  engine::Label& CoinText() const { return *coins_.text; }
  engine::Label& GemText() const { return *gems_.text; }
  void updaFace();
  // Of the recharge buttons, which are grey while disabled.
  void setTouchEnabled(bool enabled);
  // Makes the gem and the coin sparkle in turn, now and every few seconds from now on.
  void PlayAction();
  // Removes the sparkles until the next turn.
  void StopAction();
  using Node::StopAction;

  void OnNotification(const std::string& name, const engine::Value& value) override;

 protected:
  void OnEnter() override;

 private:
  struct Currency;
  struct Counter {
    engine::Node* panel = nullptr;
    engine::Label* text = nullptr;
    engine::Button* button = nullptr;
    engine::Node* sparkle = nullptr;
  };

  Counter AddCounter(const Currency& currency);
  static void Sparkle(Counter& counter, const Currency& currency);
  void menuCallBack(const engine::Widget& button);

  static const Currency kCoins;
  static const Currency kGems;

  Counter coins_;
  Counter gems_;
  Refresh refresh_;
  bool gemTurn_ = false;
};
