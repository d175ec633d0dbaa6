#pragma once

#include "desk/view/DeskLayer.h"

namespace engine {
class Scene;
}

// Each is entered by the notification "TEATCH_" and its number.
enum class TeachStage : std::int8_t {
  None = 0,
  Begin = 1,
  Swing = DeskTeaching::kAimStage,    // the cue shows how to aim, until the table is touched
  Aim = 3,                            // on a fresh rack
  Power = DeskTeaching::kPowerStage,  // the aim is on the ball, and the bar shows how to pull
  AimAgain = 5,                       // the aim has left the ball
  Pull = 6,
};

// The first tutorial: aim at one ball, pull the power bar, pot it. It is played on the snooker table in the countries
// that prefer snooker.
class TeachDeskLayer : public DeskLayer {
 public:
  static constexpr char kName[] = "TeachDeskLayer";

  // Also makes the cue right-handed, for good.
  static engine::Ref<engine::Scene> scene();
  bool Init();

  // Racks the exercise.
  void initDesk();
  void EnterStage(TeachStage stage);
  void ShowTip();
  // Hides the finger.
  void HideTip();

  void V_InitKqLogic() override;
  bool V_DoCueHit() override;
  bool V_StopStepLogic() override;
  void V_SnookerBallStop() override { RetryUnlessPotted(); }
  bool V_UpTurnPlayer() override;
  void OnNotification(const std::string& name, const engine::Value& value) override;

 protected:
  void OnEnterFinished() override;
  void OnExit() override;
  void Update(float seconds) override;

 private:
  struct Hints {
    engine::Node* titleBar = nullptr;
    engine::Node* tipBar = nullptr;
    engine::Label* tipLabel = nullptr;
    engine::Node* finger = nullptr;
    engine::Node* swing = nullptr;  // turns about the cue ball with a finger on it; null outside the swing
    engine::Node* rotateLine = nullptr;
    engine::Node* arrow = nullptr;
  };

  TeachStage Stage() { return static_cast<TeachStage>(Teaching().teachStage); }
  int TargetBall() const { return IsSnooker() ? kFirstColour : kFirstSolid; }
  bool AimsAtBall();
  void HideUntaughtControls();
  void AddHints();
  engine::Vec2 ArrowPlace();
  const char* TipKey();
  void StartSwing();
  void StartAiming();
  void StartPowerDemo();
  void StopPowerDemo(bool keepsArrow);
  void RunPowerDemo(float seconds);
  void RetryUnlessPotted();
  void ShowEnd();

  Hints hints_;
  bool savedHitType_ = false;
  float powerDemoTime_ = 0;
  bool missedShot_ = false;
  bool endShown_ = false;
};
