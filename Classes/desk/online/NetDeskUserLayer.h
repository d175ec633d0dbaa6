#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/AudioDevice.h"
#include "framework/tool/JxTool.h"
#include "net/messages/TableMessages.h"

namespace engine {
class Label;
class Node;
class ProgressNode;
class Sprite;
class SpriteFrame;
}  // namespace engine

// The user's head in its frame.
engine::Ref<engine::SpriteFrame> HeadOf(const MPMSG::GameUserInfoEx& user);

// One player's panel above the online table: head, name, level, the ring of the turn clock and the game's time.
// Its nodes belong to the desk.
class NetDeskUserLayer {
 public:
  enum class Look { Neutral, OnTurn, Waiting };

  NetDeskUserLayer() = default;
  NetDeskUserLayer(const NetDeskUserLayer&) = delete;
  NetDeskUserLayer& operator=(const NetDeskUserLayer&) = delete;
  ~NetDeskUserLayer() { StopWarning(); }

  void Build(engine::Node& desk, bool left, bool snooker, engine::Callback onHead);
  void SetVisible(bool visible);
  engine::Vec2 HeadPoint() const;
  engine::Vec2 BadgePoint() const;

  // `timed` shows the clock for the whole game.
  void ShowUser(const MPMSG::GameUserInfoEx& user, bool timed, bool gettingReady);
  void ForgetUser() { userId_ = 0; }
  // 0 for nobody.
  MPMSG::UserId GetUserId() const { return userId_; }
  const std::string& GetShownName() const;
  void SetLook(Look look);

  void StartUserTurn(bool onTurn) { onTurn ? TurnUserStep() : NotUserStep(); }
  void TurnUserStep();
  void NotUserStep();
  bool IsOnTurn() const { return turn_.on; }
  // Seconds, as are the others.
  void SetUserAllTime(int seconds);
  void SetUserTimeProgress(float left, float total);
  void CleanUserTime();

 private:
  struct GameClock {
    engine::Node* root = nullptr;
    engine::Sprite* plate = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Label* time = nullptr;
  };
  struct Turn {
    bool on = false;
    std::uint8_t lastSecond = 0;  // The lowest whole second shown so far.
    engine::EffectId warning = 0;
  };

  void AddHead(engine::Vec2 at, std::string_view name, engine::Callback onHead);
  void AddNamePlate(engine::Vec2 at, float side);
  void AddGameClock(engine::Vec2 plate, float side);
  void ResetRing(bool visible);
  void SetClockOpacity(int opacity);
  void StopWarning();

  engine::Node* root_ = nullptr;
  engine::Sprite* head_ = nullptr;
  JxTool::HeadParts headParts_;  // What head_ shows.
  engine::ProgressNode* ring_ = nullptr;
  engine::Node* readyMark_ = nullptr;
  engine::Sprite* plate_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Sprite* badge_ = nullptr;
  engine::Label* level_ = nullptr;
  GameClock clock_;
  MPMSG::UserId userId_ = 0;
  std::int64_t experience_ = 0;
  Turn turn_;
};
