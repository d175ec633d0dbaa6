#pragma once

#include "data/SystemData.h"
#include "data/ports/ScreenPorts.h"
#include "framework/core/Notification.h"
#include "framework/ui/UiKit.h"

// The pop-up of an incoming challenge: who challenges, in which room, for what stake. It accepts or refuses, and
// refuses by itself when 10 s pass. It shows in any scene, so it registers the sheets of its cards.
class ChallengeLayer : public ModalLayerEx, public ChallengeWindow, public Notification {
 public:
  static constexpr std::string_view kTag = ChallengeWindow::kTag;
  static constexpr char kWaitTag[] = "Modal_Load_StartToPlayChallenge";
  static constexpr float kAnswerSeconds = 10;

  static engine::Ref<ChallengeLayer> create();
  ChallengeLayer();
  void Init();

  void setInfo(const UserDocBaseInfo& challenger, const ServerInfoEx& room) override;
  void timeUpAndClose();
  void closeCallBack();
  void menuCallBack(engine::MenuItem& button);
  void playFail();
  void OnNotification(const std::string& name, const engine::Value& value) override;

  UserId GetChallengerId() const { return challengerId_; }
  const ServerInfoEx& GetRoom() const { return room_; }

 private:
  void AddCard();
  void Refuse(ChallengeRefusal kind);
  void Close();

  MPMSG::UserName challengerName_{};
  UserId challengerId_ = 0;
  ServerInfoEx room_{};
  engine::Sprite* card_ = nullptr;
  engine::Sprite* feeIcon_ = nullptr;
  engine::Label* roomName_ = nullptr;
  engine::Label* rewardCoins_ = nullptr;
  engine::Label* limitTitle_ = nullptr;
  engine::Label* limitCoins_ = nullptr;
  engine::Sprite* limitCoinIcon_ = nullptr;
  engine::Label* name_ = nullptr;
};
