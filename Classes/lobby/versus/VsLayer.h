#pragma once

#include <optional>

#include "engine/services/AudioDevice.h"
#include "framework/core/Notification.h"
#include "framework/ui/modal/ModalLayer.h"
#include "lobby/versus/VersusCard.h"

// Between entering a room and its table: heads roll past until the server has seated an opponent. If none comes, it
// offers the empty table or says that matching failed. Add it to ModalManager under its own name.
class VsLayer : public ModalLayerEx, public Notification {
 public:
  static engine::Ref<VsLayer> create(bool fromLobby) { return engine::Create<VsLayer>(fromLobby); }

  explicit VsLayer(bool fromLobby);
  ~VsLayer() override;
  bool Init();
  // What the screen shows first for a room of that kind, decoded while the rooms are chosen.
  static void PrefetchPictures(bool snooker);

  void OnNotification(const std::string& name, const engine::Value& value) override;
  void SetInfo(bool me);

 private:
  void AddRoom();
  void AddRoll();
  void Roll();
  void EndRollStep();
  void StopOnOpponent();
  void PrefetchOpponentsPictures(const UserDocBaseInfo& opponent);
  void StopRollSound();
  void Tick();
  void TimeOut();
  void EnterGame();

  MPMSG::UserId m_nOpponentId = 0;
  int m_nTick = 0;
  bool m_bFromLobby;
  bool m_bOpponentKnown = false;
  bool m_bRollStop = false;
  bool m_bTimeOut = false;
  std::optional<engine::EffectId> m_nRollSound;

  VersusCard* ownCard_ = nullptr;
  VersusCard* opponentCard_ = nullptr;
  struct {
    engine::Node* strip = nullptr;
    engine::Sprite* coming = nullptr;
    engine::Sprite* shown = nullptr;
  } roll_;
};
