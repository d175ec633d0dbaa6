#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "framework/resources/ResAutoPool.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine

// The ways into the game. The numbers are stored for the statistics.
enum class LoginEntry { Offline = 1, Guest = 2, Account = 3, Social = 4 };

// What the login scene shows, and how it moves. At first neither the choices nor the waiting state show.
class LoginView : public engine::Layer, public ResAutoPool {
 public:
  void Init(std::function<void(LoginEntry)> onChoice);

  // Brings in the four buttons, and ends the waiting state.
  void ShowChoices();
  // Takes the buttons away and shows the turning ball over a text. Until ShowChoices, touches reach nothing.
  void ShowWaiting(std::string_view textKey);
  // Brings the offline button back into the waiting state, as a way out of it.
  void OfferOffline();

 private:
  struct Waiting {
    engine::Layer* m_pWaitLayer = nullptr;
    engine::Node* m_pBallAnim = nullptr;
    engine::Label* m_pWaitLabel = nullptr;
    engine::Node* m_pWaitLabelBg = nullptr;
    bool on = false;
  };

  void AddPictures();
  void AddButtons();
  void AddWaitingLayer();
  bool BlocksTouch(engine::Vec2 world) const;
  void HideWaiting();

  std::function<void(LoginEntry)> onChoice_;
  engine::Node* m_pGirl = nullptr;
  engine::Node* m_pBottomBar = nullptr;
  engine::Menu* m_pOfflineMenu = nullptr;
  Waiting waiting_;
  bool offersOffline_ = false;
};
