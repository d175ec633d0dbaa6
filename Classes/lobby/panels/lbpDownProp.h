#pragma once

#include <vector>

#include "framework/ui/UiKit.h"
#include "lobby/panels/LobbyPanel.h"

// The bottom bar: settings, the survey while one is open, and the shop.
class lbpDownProp : public LobbyPanel {
 public:
  void Init();

  void hide(float seconds) override;
  void show(float seconds) override;

  // The shop button shines, now and every few seconds from now on.
  void PlayAction();
  void DisableButtons();

 private:
  engine::Button* AddButton(const std::string& name, float x);
  static void onBtnCallback(const engine::Widget& button);

  std::vector<engine::Button*> buttons_;
  engine::Button* shop_ = nullptr;
  engine::Sprite* shine_ = nullptr;
};
