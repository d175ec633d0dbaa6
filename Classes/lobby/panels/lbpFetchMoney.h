#pragma once

#include "framework/ui/UiKit.h"
#include "lobby/panels/LobbyPanel.h"

// The top middle: the button of the free coins, counting down to them. Only a player who is due some sees it.
class lbpFetchMoney : public LobbyPanel {
 public:
  static bool IsSubsidyPending();

  void Init();

  void hide(float seconds) override;
  void show(float seconds) override;
  void updateInfo() override;
  void OnNotification(const std::string& name, const engine::Value& value) override;

  void DisableButton() { button_->SetEnabled(false); }

 protected:
  void OnExitStarted() override;

 private:
  void StartCountdown();
  void StopCountdown();

  engine::Button* button_ = nullptr;
  engine::Label* caption_ = nullptr;
  engine::Label* countdown_ = nullptr;
};
