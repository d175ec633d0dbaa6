// The slot machine: a window over the lobby where the login server decides each spin.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Layer.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/config/StatisticsFaceType.h"
#include "framework/core/Notification.h"
#include "framework/ui/modal/ModalLayer.h"
#include "lobby/minigames/SlotRules.h"

class SlotsMachine;

namespace slots {

// The three reels behind their window. A reel shows symbol k when it stands k pitches below its base.
class ScrollBar : public engine::Layer {
 public:
  static constexpr int kLeftReelTag = 100;
  static constexpr int kRollTag = 100;
  static constexpr float kPitch = 120;

  void Init(SlotsMachine& machine);

  void setStopBall(int multiplier);
  void setInitialBall();
  void machineStartRoll();
  // Stops the reels on the pattern of the multiplier, left first, at 2, 3 and 4 s.
  void haveResut(int multiplier);
  void startDecelerate(int reel);

  const StopPattern& StopSymbols() const { return stops_; }

 private:
  engine::Node& Reel(int reel) const { return *reels_[static_cast<std::size_t>(reel)]; }
  float YShowing(int symbol) const { return baseY_ - static_cast<float>(symbol) * kPitch; }
  float WrapY() const { return YShowing(kSymbols); }
  void OnReelStopped(int reel);

  float baseY_ = 0;
  SlotsMachine* machine_ = nullptr;
  std::array<engine::Node*, 3> reels_{};
  StopPattern stops_{};
  int stoppedReels_ = 0;
  int multiplier_ = 0;
};

}  // namespace slots

class SlotsMachine : public ModalLayerEx, public Notification {
 public:
  static constexpr char kTag[] = "Modal_Tag_SlotsMachine";
  static constexpr char kMoneyBar[] = "MoneyFrameLayer";
  static constexpr char kStakePicker[] = "Base_Frame";

  static engine::Ref<SlotsMachine> create(std::int64_t baseStake);
  SlotsMachine();
  ~SlotsMachine() override;

  void Init(std::int64_t baseStake);
  void OnNotification(const std::string& name, const engine::Value& value) override;

  void uibuttonClick(engine::Widget& button);
  void pullHandle(engine::Widget& area, engine::TouchPhase phase);
  void handleAction();
  void connectionScrollBar();
  void timeOver();
  void gotResult(int multiplier);
  void showerCoins();
  void RewardAction();
  void greatPrixMethod();
  void greatPrixStarFlash();
  void removePrixAnimation();
  void baseChose(std::int64_t stake);

  std::int64_t Stake() const { return m_nBase; }
  bool IsBusy() const { return m_bBusy; }

 private:
  void AddRewardDisplays();
  void AddHandle();
  void AddMoneyBar();
  void AddLayoutButtons();
  void OnShake(const engine::Acceleration& acceleration);
  void ShowCoins(std::int64_t coins);
  void ShowPlayerCoins();

  // SlotsMachineEffects.cpp
  void effectMarquee(bool fast);
  void effectFlash();
  void otherAnimation();
  void specialNode();
  void HandleLightStep();
  void AddGlow();
  void AddSparkles();

  engine::Widget* m_pUiRoot = nullptr;
  slots::ScrollBar* m_pScrollBar = nullptr;
  engine::Widget* m_pGuessBtn = nullptr;
  std::int64_t m_nUserMoney = 0;
  std::int64_t m_nBase = 0;
  int m_nMultiple = 0;
  int m_nStarCount = 0;
  engine::Label* m_pCoinText = nullptr;
  engine::Label* m_pGemText = nullptr;
  int m_nHandleStep = 0;
  float m_fHandleY = 0;
  bool m_bPulled = false;
  bool m_bBusy = false;
  // No spin waits for its answer: set at first too, so that an answer meant for another window plays nothing here.
  bool m_bSettled = true;
  StatisticsFaceType m_nLastFace = StatisticsFaceType::ModeCards;

  engine::DigitLabel* reward_ = nullptr;
  engine::DigitLabel* stakeLabel_ = nullptr;
  std::int64_t shownReward_ = 0;
  slots::ShakeGate shake_;
};

// The stake picker over the machine. It swallows every touch; one that ends outside it closes it.
class BetLayer : public ModalLayer {
 public:
  static constexpr std::array<std::int64_t, 5> kStakes{1000, 5000, 10000, 50000, 100000};

  void Init(SlotsMachine& machine);
  void baseChose(std::int64_t stake);

  void OnTouchEnded(const engine::Touch& touch) override;
  // As a touch beside the picker.
  void TakeBackKey() override { RemoveFromParent(); }

 private:
  SlotsMachine* machine_ = nullptr;
};

// How the machine pays.
class SlotsRule : public ModalLayerEx {
 public:
  static constexpr char kTag[] = "Modal_Tag_SlotHelp";

  void Init();
};
