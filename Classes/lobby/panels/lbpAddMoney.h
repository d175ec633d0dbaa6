/*
 * Holds the money counters in a panel that waits 100 above the screen's top edge and slides down
 * to 60 below it. Both places are offsets from the corner, so they follow the design size.
 */
#pragma once

#include "engine/scene/Director.h"
#include "framework/ui/game/MoneyLayer.h"
#include "lobby/panels/LobbyPanel.h"

// The top right corner: the coin and gem counters.
class lbpAddMoney : public LobbyPanel {
 public:
  // Has to run before DisableButtons, which uses counters_.
  void Init() {
    SetPosition(FromTopRight(kHidden));
    counters_ = Add<MoneyLayer>();
  }

  void hide(float seconds) override { runHideAction(*this, seconds, FromTopRight(kHidden)); }
  void show(float seconds) override { runShowAction(*this, seconds, FromTopRight(kShown)); }

  void DisableButtons() { counters_->setTouchEnabled(false); }

 private:
  static constexpr engine::Vec2 kShown{-482, -60};
  static constexpr engine::Vec2 kHidden{-482, 100};

  static engine::Vec2 FromTopRight(engine::Vec2 offset) {
    return engine::DesignSize().At(engine::anchor::kTopRight) + offset;
  }

  MoneyLayer* counters_ = nullptr;
};
