#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"
#include "framework/core/Notification.h"
#include "framework/resources/ResAutoPool.h"
#include "lobby/rooms/RoomMode.h"

class LobbyPanel;
class LobbyPanelTouch;
class lbpAddMoney;
class lbpCardEntry;
class lbpDownProp;
class lbpFetchMoney;
class lbpGameRoom;
class lbpUserInfo;

// The strip of cards that is on the screen. None lasts only until the lobby has arrived.
enum class LobbyStrip { None, ModeCards, PoolRooms, KnockoutRooms, SnookerRooms };

enum class TeachStep { PointAtFirstGame };

// The hub between login and play: one strip of cards, framed by four panels. Offline it offers only the champion road
// and a way to log in.
class LobbyLayer : public engine::Layer, public ResAutoPool, public Notification {
 public:
  static constexpr std::string_view kName = "LobbyLayer";

  // `showGuide` opens the tutorial chooser on arrival.
  static engine::Ref<engine::Scene> scene(bool online, bool showGuide);
  // From its construction until it starts to leave; otherwise null.
  static LobbyLayer* getCurLayer() { return current_; }
  // The next lobby opens on its mode cards, wherever the last one was left.
  static void ResetLastStrip() { s_nLastCardFlag = LobbyStrip::ModeCards; }
  // Lets the lobby's sheets decode on a worker while the screens before it show.
  static void PrefetchPictures();

  LobbyLayer() { current_ = this; }
  ~LobbyLayer() override;
  void Init(bool online, bool showGuide);

  bool IsOnline() const { return m_bOnline; }
  bool ShowsRooms() const { return m_nCardFlag != LobbyStrip::None && m_nCardFlag != LobbyStrip::ModeCards; }

  // These slide the strip on the screen out and another in. While the first tutorial is due, pool and snooker lead
  // there instead.
  void entry1V1Room();
  void entry8pRoom();
  void entryLobbySnook();
  void entryLobbyProp();

  // Opens the survey.
  void ShowAnsition();
  // While the first tutorial is due: points at its card and switches every other control off.
  void TeachGame(TeachStep step);

  void OnNotification(const std::string& name, const engine::Value& value) override;
  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchMoved(const engine::Touch& touch) override;
  void OnTouchEnded(const engine::Touch& touch) override;
  void OnTouchCancelled(const engine::Touch& touch) override;
  void OnBackKey() override;

 protected:
  void OnEnterFinished() override;
  void OnExitStarted() override;

 private:
  struct RoomsOfMode {
    RoomNames names;
    lbpGameRoom* strip = nullptr;  // Made on first use.
  };

  void initRoomInfo();
  void AddPanels();
  void AddLoginButton();

  RoomsOfMode& RoomsOf(RoomMode mode) { return rooms_[static_cast<std::size_t>(mode)]; }
  // Null until it has been made.
  LobbyPanelTouch* StripOf(LobbyStrip strip);
  void EnterRooms(LobbyStrip strip);
  void SwitchTo(LobbyStrip strip);
  std::array<LobbyPanel*, 4> Panels() const;
  void ShowPanels();
  void ReopenLastStrip();

  void ObserveNews();
  void OfferArrivalPopUp();
  bool OfferSurvey();
  void OnRoomEntered();
  void ShowWeeklyPrizes(const std::string& reward);
  void PointAt(engine::Vec2 place);

  static inline LobbyLayer* current_ = nullptr;
  // The next lobby reopens it.
  static inline LobbyStrip s_nLastCardFlag = LobbyStrip::None;

  lbpUserInfo* m_pUserInfo = nullptr;
  lbpFetchMoney* m_pFetchMoney = nullptr;
  lbpAddMoney* m_pAddMoney = nullptr;
  lbpDownProp* m_pDownProp = nullptr;
  lbpCardEntry* m_pCardEntry = nullptr;  // Made on first use.
  std::array<RoomsOfMode, kRoomModeCount> rooms_;
  LobbyStrip m_nCardFlag = LobbyStrip::None;
  std::optional<double> exitPressTime_;  // Of the back key, while the exit dialog is open.
  bool m_bOnline = false;
  bool m_bShowGuide = false;
};
