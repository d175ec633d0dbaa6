#pragma once

#include "engine/scene/Layer.h"
#include "framework/core/Notification.h"
#include "framework/resources/ResAutoPool.h"
#include "net/ports/MatchScreens.h"
#include "net/table/GameBalanceInfo.h"

class EightMatchView;
class ServerSocket;

// The mode of the knockout's scene.
enum class EGameLayerType {
  Entering = 0,    // or rejoining, or watching: the sign-up dialog or the bracket
  AfterAGame = 1,  // the result panel over the hidden bracket
};

// The knockout's scene: the bracket, the sign-up dialog over it, and after each game the result panel. The room
// connection opens it when a knockout room is entered, the table connection after each game.
class EightMatchLayer : public engine::Layer, public Notification, public ResAutoPool, public KnockoutWindow {
 public:
  static constexpr char kSignUpName[] = "Modal_Tag_EgihtLoad";

  static engine::Ref<engine::Scene> scene(EGameLayerType mode, bool reconnect, bool observer);
  static engine::Ref<engine::Scene> scene(const GameBalanceInfo& result, EGameLayerType mode);
  // The running scene's, or null.
  static EightMatchLayer* Running();

  EightMatchLayer(EGameLayerType mode, bool reconnect, bool observer);
  EightMatchLayer(const GameBalanceInfo& result, EGameLayerType mode);
  bool Init();

  void OnNotification(const std::string& name, const engine::Value& value) override;
  bool ShowsResult() const override { return iLayerType == EGameLayerType::AfterAGame; }
  void ReturnToSignUp() override;

  // Every 10 s, whether the room connection still stands.
  void StarNetStatuCheck();
  void EndedNetStatuCheck();

  EightMatchView& View() const { return *pView; }
  void SetMode(EGameLayerType mode) { iLayerType = mode; }
  // With `checkSeat` it marks the bracket finished when the room no longer seats the player. Then it redraws and shows
  // the bracket.
  void ShowBracket(bool checkSeat = true);
  // A sign-up dialog takes over the note that the sign-up has ended.
  bool TakeSignUpOver() { return std::exchange(bSignUpOver, false); }

 protected:
  void OnEnterFinished() override;

 private:
  void AddSignUp();
  void OnGameStart();
  void OnBackKey();
  void CheckConnection();

  EGameLayerType iLayerType;
  EightMatchView* pView = nullptr;
  bool bObserver = false;
  bool bSignUpOver = false;
  bool bReconnect = false;
  bool bBackPending = false;
  GameBalanceInfo balanceInfo;
};

// The room connection of the room the player is in, or null.
ServerSocket* CurrentRoomSocket();
