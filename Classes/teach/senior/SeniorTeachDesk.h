#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "desk/screen/ByLayout.h"
#include "desk/view/DeskLayer.h"

namespace engine {
class Label;
class NineSlice;
class Scene;
class Sprite;
}  // namespace engine

class SeniorTeachTalkLayer;

// A ball of an exercise and its spot, from the table's centre.
struct TeachBallSpot {
  int ball;
  ByLayout<engine::Vec2> offset;
};

// A stage and the notification that enters it.
struct TeachStageName {
  std::string_view suffix;  // after the tutorial's prefix
  std::uint8_t stage;
  float delaySeconds = 0;  // before the stage is entered
};

// What tells the three advanced tutorials apart, beside their stage scripts.
struct SeniorTeachScript {
  const char* name;    // of the desk
  const char* prefix;  // of the stages' notifications
  std::uint8_t noStage;
  std::uint8_t firstStage;
  std::span<const TeachStageName> stageNames;
  std::span<const TeachBallSpot> rack;
  int forcePercent;
  int spinPercent;
  // The tip bar's width follows its text up to `narrowBelow`, and is `wide` beyond; its text wraps at `textWidth`.
  float narrowBelow;
  float wide;
  float textWidth;
  // Where the tip bar comes to rest, from the table's centre, before the table's scale.
  float tipRestY;
  // The desk takes a touch only between shots, and some touches move the script on.
  bool ownsTouches;
};

// The base of the three advanced tutorials: scripted pool tables that teach backspin, topspin and a raised cue. A
// stage is entered by its notification or by the desk itself; the table's panels read the stage from the gates that
// EnterStage fills and refuse what the stage does not ask for.
class SeniorTeachDesk : public DeskLayer {
 public:
  explicit SeniorTeachDesk(const SeniorTeachScript& script) : script_(script) {}
  bool Init();

  void EnterStage(std::uint8_t stage);
  void ShowTip();
  // Also stops the finger.
  void HideTip();
  std::uint8_t Stage() { return Teaching().seniorTeachStage; }

  void V_InitKqLogic() override { Rules().InitKqLogic(); }
  bool V_DoCueHit() override;
  bool V_StopStepLogic() override;
  void OnNotification(const std::string& name, const engine::Value& value) override;

  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchEnded(const engine::Touch& touch) override;
  void OnTouchCancelled(const engine::Touch& touch) override { DeskLayer::OnTouchEnded(touch); }

 protected:
  struct Hints {
    engine::Sprite* titleBar = nullptr;
    engine::NineSlice* tipBar = nullptr;
    engine::Label* tipLabel = nullptr;
    engine::Sprite* finger = nullptr;
    engine::Sprite* ringMark = nullptr;
    engine::Sprite* dottedLine = nullptr;
    engine::Sprite* rotateLine = nullptr;
  };

  // ---- The script of one tutorial

  virtual void SetUpStage(std::uint8_t stage) = 0;
  // Null for a stage without a tip.
  virtual const char* TipKey(std::uint8_t stage) const = 0;
  // The next stage once the player has shot, or 0 to stay.
  virtual std::uint8_t StageAfterStrike(std::uint8_t stage) = 0;
  // When the balls have stopped.
  virtual void AfterShot(std::uint8_t stage) = 0;
  virtual engine::Ref<SeniorTeachTalkLayer> MakeTalkLayer() = 0;
  virtual float ShotPower(std::uint8_t /*stage*/) const { return 1; }
  virtual float TipBarHeight(std::uint8_t /*stage*/) const { return 86; }
  // Copies the stage to the table's controls.
  virtual void TellControls(std::uint8_t stage) = 0;
  // Of a desk that owns its touches: the stage that a touch leads to, or 0 to stay.
  virtual std::uint8_t StageAfterTouch(std::uint8_t /*stage*/) { return 0; }
  // Whether the table view sees a touch that begins now.
  virtual bool PassesTouch() { return true; }
  virtual void TouchEnded() {}

  // ---- What the scripts share

  // Every ball off but those of the exercise. `fresh` also starts the state machine over.
  void Rack(bool fresh);
  void PlaceBall(int ball, engine::Vec2 offset);
  engine::Vec2 SpotOf(int ball) const;
  void AimAt(engine::Vec2 offset);
  void ShowCueArm();
  void ShowPowerBar();
  void PointAtPowerBar();
  void PointAtButton();
  void ButtonDone();
  void StopFinger();
  // The finger draws a loop through both points, for ever.
  void TraceLoop(engine::Vec2 from, engine::Vec2 to);
  void ShowLine(engine::Sprite* line, engine::Vec2 at, float degrees);
  void ShowEndTalk();
  void SetCueFactors();
  float TableScale() const { return Metrics().scale; }
  Hints& Marks() { return hints_; }

  void OnEnterFinished() override;
  void OnExit() override;

 private:
  void HideUntaughtControls();
  void AddHints();
  void RestoreCue();
  engine::Vec2 TipRest() const;

  const SeniorTeachScript& script_;
  Hints hints_;
  bool savedHitType_ = false;
  bool touchEnabled_ = true;  // cleared while a shot runs
};

// Returns the table scene of a desk, the cue layout right-handed.
engine::Ref<engine::Scene> MakeSeniorTeachScene(engine::Ref<SeniorTeachDesk> desk, const char* name);
