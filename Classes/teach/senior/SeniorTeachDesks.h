// The three advanced tutorials, each a stage script on SeniorTeachDesk.
#pragma once

#include "teach/senior/SeniorTeachDesk.h"

// Backspin: a plain shot, then the same shot struck low, which draws the cue ball back.
class SeniorTeachLowCueDesk : public SeniorTeachDesk {
 public:
  static constexpr char kName[] = "SeniorTeachLowCueDesk";

  SeniorTeachLowCueDesk();
  static engine::Ref<engine::Scene> scene();

 protected:
  void SetUpStage(std::uint8_t stage) override;
  const char* TipKey(std::uint8_t stage) const override;
  std::uint8_t StageAfterStrike(std::uint8_t stage) override;
  void AfterShot(std::uint8_t stage) override;
  engine::Ref<SeniorTeachTalkLayer> MakeTalkLayer() override;
  float TipBarHeight(std::uint8_t stage) const override;
  void TellControls(std::uint8_t stage) override;
  std::uint8_t StageAfterTouch(std::uint8_t stage) override;
};

// Topspin: a plain shot, the same struck high, which follows through, and a gentle follow shot after a fine aim.
class SeniorTeachHighCueDesk : public SeniorTeachDesk {
 public:
  static constexpr char kName[] = "SeniorTeachHighCueDesk";

  SeniorTeachHighCueDesk();
  static engine::Ref<engine::Scene> scene();
  bool Init();
  bool V_DoCueHit() override;

 protected:
  void SetUpStage(std::uint8_t stage) override;
  const char* TipKey(std::uint8_t stage) const override;
  std::uint8_t StageAfterStrike(std::uint8_t stage) override;
  void AfterShot(std::uint8_t stage) override;
  engine::Ref<SeniorTeachTalkLayer> MakeTalkLayer() override;
  float ShotPower(std::uint8_t stage) const override;
  void TellControls(std::uint8_t stage) override;
  std::uint8_t StageAfterTouch(std::uint8_t stage) override;
  bool PassesTouch() override;
  void TouchEnded() override;

 private:
  void ShowFineAim();

  // In the last stage the power bar waits for the touch that turned the aim to end.
  bool barArmed_ = false;
};

// A raised cue: the cue ball curves round a ball in the way.
class SeniorTeachAngelDesk : public SeniorTeachDesk {
 public:
  static constexpr char kName[] = "SeniorTeachAngelDesk";

  SeniorTeachAngelDesk();
  static engine::Ref<engine::Scene> scene();

 protected:
  void SetUpStage(std::uint8_t stage) override;
  const char* TipKey(std::uint8_t stage) const override;
  std::uint8_t StageAfterStrike(std::uint8_t stage) override;
  void AfterShot(std::uint8_t stage) override;
  engine::Ref<SeniorTeachTalkLayer> MakeTalkLayer() override;
  void TellControls(std::uint8_t stage) override;
};
