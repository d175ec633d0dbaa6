#pragma once

#include <array>
#include <vector>

#include "data/catalogue/RoomDirectory.h"
#include "lobby/panels/LobbyPanelTouch.h"
#include "lobby/rooms/RoomMode.h"

class RoomCard;

// The rooms of one mode, a card a city. The card nearest the middle of the screen is large, has its rules on banners,
// and is the only one that can be entered.
class lbpGameRoom : public LobbyPanelTouch {
 public:
  ~lbpGameRoom() override { RememberSelection(); }
  // The rooms stay as they are now.
  void Init(RoomMode mode, const RoomNames& names);

  void hide(float seconds) override;
  void show(float seconds) override;
  void updateInfo() override;

  bool OnTouchBegan(const engine::Touch& touch) override;
  // Snaps to a card.
  void endMove(float seconds, engine::Vec2 delta) override;
  float minXOffset() const override { return OffsetCentring(LastIndex()); }
  float maxXOffset() const override { return OffsetCentring(0); }

  // Centres the card that was selected when a strip of this mode was last seen.
  void Reselect();
  // True when the room is OPEN at the player's level.
  static bool isCardLock(const ServerInfoEx& room);

 protected:
  void Update(float seconds) override;

 private:
  static float OffsetCentring(int index);
  int LastIndex() const;
  int NearestCard(float stripX) const;
  void RememberSelection() const { lastSelection_[static_cast<std::size_t>(m_nMode)] = m_nSelIdx; }

  void initRoomInfo(const RoomNames& names);
  void AddCard(int index);
  void AddBanners();
  void ScaleCards();
  void updateRoomLimit();
  void HideRuleBanners();
  void OnCardTapped(int index) const;
  void OnInfoTapped(int index) const;

  static inline std::array<int, kRoomModeCount> lastSelection_{};

  std::vector<ServerInfoEx> m_vecRoom;
  std::vector<RoomCard*> m_vecCardView;
  engine::Node* m_pLineTip = nullptr;
  engine::Node* m_pCallTip = nullptr;
  engine::Node* m_pSnookTip = nullptr;
  int m_nSelIdx = 0;
  int dragFrom_ = 0;  // The card that was selected when the finger came down.
  RoomMode m_nMode = RoomMode::Pool;
};
