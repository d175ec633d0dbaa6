#pragma once

#include <vector>

#include "lobby/hub/ModeCard.h"
#include "lobby/panels/LobbyPanelTouch.h"
#include "lobby/rooms/RoomRules.h"

// The lobby's first strip, with a card for everything there is to do.
class lbpCardEntry : public LobbyPanelTouch {
 public:
  void Init(bool online);

  void hide(float seconds) override;
  void show(float seconds) override;
  float minXOffset() const override;
  float maxXOffset() const override;

  static RoomLockInfo getRoomLockInfo(RoomType type);
  // Dims and disables every card EXCEPT the one at that place, which loses only its info button.
  void setCardToGray(std::size_t sparedPlace);
  static void changeToGray(engine::Node& node);

 private:
  ModeCard& AddCard(GameCard id);
  float StripLength() const;
  void OnCardTapped(GameCard id);
  void OnInfoTapped(const ModeCard& card) const;

  std::vector<ModeCard*> m_vecCard;
  RoomLockInfo knockoutLock_;
  bool m_bCardEnabled = true;
};
