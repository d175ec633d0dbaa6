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
    engine::Layer* layer = nullptr;
    engine::Node* ball = nullptr;
    engine::Label* text = nullptr;
    engine::Node* pill = nullptr;
    bool on = false;
  };

  void AddPictures();
  void AddButtons();
  void AddWaitingLayer();
  bool BlocksTouch(engine::Vec2 world) const;
  void HideWaiting();

  std::function<void(LoginEntry)> onChoice_;
  engine::Node* hostess_ = nullptr;
  engine::Node* bottomBar_ = nullptr;
  engine::Menu* offlineMenu_ = nullptr;
  Waiting waiting_;
  bool offersOffline_ = false;
};
