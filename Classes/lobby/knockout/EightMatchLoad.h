#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "framework/core/Notification.h"
#include "framework/ui/modal/ModalLayer.h"

// The wait for the knockout's eight players: a lamp lights for each who signs up, and the bracket opens with the
// eighth. Its back button offers to leave the sign-up. A child of the knockout's scene.
class EightMatchLoad : public ModalLayerEx, public Notification {
 public:
  static engine::Ref<EightMatchLoad> create() { return engine::Create<EightMatchLoad>(); }

  EightMatchLoad();
  ~EightMatchLoad() override;
  bool Init();

  void OnNotification(const std::string& name, const engine::Value& value) override;
  // Lights a lamp for every player signed up.
  void ShowSite();
  // Opens the bracket and closes the dialog.
  void EnterViewLayer();
  // The back button: the question whether to leave.
  void MenuReturn();

 protected:
  void OnEnterFinished() override;

 private:
  void Leave();
  void OnLeaveAnswer(int code);
  void Fill(int signedUp);

  int iSignedUp = 0;
  std::array<engine::Sprite*, 8> vecLamp{};
  engine::Sprite* pSelectLamp = nullptr;
  bool bFull = false;
};
