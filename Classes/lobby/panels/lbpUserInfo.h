#pragma once

#include <cstdint>

#include "framework/ui/UiKit.h"
#include "lobby/panels/LobbyPanel.h"

// How far that much experience is through its level, from 0 to 100.
float LevelProgress(std::int64_t experience);

// The top left corner: the player's head, name, level and experience, and the way back from the rooms.
class lbpUserInfo : public LobbyPanel {
 public:
  void Init();

  void hide(float seconds) override;
  void show(float seconds) override;
  void updateInfo() override;
  void OnNotification(const std::string& name, const engine::Value& value) override;

  // The red point tells of portraits that the player has not looked at yet.
  void UpdateHeadPoint();
  void DisableButtons();

 private:
  void AddButtons();
  void AddPlate();
  void UpdateHead();
  void UpdateLevel(std::int64_t experience);

  engine::Button* back_ = nullptr;
  engine::MenuItem* head_ = nullptr;
  engine::Node* redPoint_ = nullptr;
  engine::Sprite* badge_ = nullptr;
  engine::Label* level_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::LoadingBar* experience_ = nullptr;
};
