// The claw game: double or nothing on whether the claw brings up a solid or a striped ball.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/services/AudioDevice.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "framework/config/StatisticsFaceType.h"
#include "framework/core/Notification.h"
#include "framework/ui/modal/ModalLayer.h"
#include "lobby/minigames/ClawRules.h"

class MoneyLayer;

// A modal layer that plays one guess at a time. Fields from busy_ to ball_ describe the current
// guess and return to rest in RestoreMinGame, while purse_ and the row last as long as the layer.
class CMinGameMao : public ModalLayerEx, public Notification {
 public:
  static constexpr char kTag[] = "Modal_Tag_CMinGameMao";
  // Tags of the menu items, told apart in BtMenuCallBack. Inside the class a bare kSolid is this
  // tag; the guess itself is claw::kSolid.
  enum ButtonTag { kSolid = 99001, kStriped = 99002, kCut = 99004, kRaise = 99005, kClose = 99009 };

  // The first stake is multiplier × base stake, the slot machine's last win.
  static engine::Ref<CMinGameMao> create(int multiplier, std::int64_t baseStake);
  CMinGameMao();
  ~CMinGameMao() override;

  void Init(int multiplier, std::int64_t baseStake);
  void OnNotification(const std::string& name, const engine::Value& value) override;
  void BtMenuCallBack(engine::MenuItem& button);

  static std::int64_t GetUserMoney();
  void StartGuess(int guess);
  static int GetGuessNumber();
  static int GetBallIndex(int guess);
  void ArmActionDownEnd();
  void ArmActionCheckResult();
  void RewardAction();
  void GuessWrong();
  void ArmActionGuessEnd();
  void ResultActionEnd();
  void RestoreMinGame();
  void ReturnLastLayer();
  void RunLightAction(bool run);
  void PlayTimeOutEffect();
  void ArmEffectAction();
  void BallActionUp();
  void BallActionDown();
  void BallActionLeft();
  void BallActionRight();
  engine::Label* ShowWord(engine::Node& parent, float size, std::string_view key, engine::Color colour, float x,
                          float y);

  const claw::Purse& Purse() const { return purse_; }

 private:
  // Both lists have the same length, and a ball and its mark share an index.
  struct Row {
    std::vector<engine::Sprite*> balls;  // Newest first, as are the marks.
    std::vector<engine::Sprite*> marks;
  };

  // CMinGameMao.cpp
  void AddMachine();
  void AddCounters();
  void AddButtons();
  void AddClaw();
  void AddPile();
  void AddRows();
  void RefreshCounters();
  void RefreshStepButtons();
  void ShowCoins(std::int64_t coins);
  void Reveal();
  void Abandon();
  engine::Ref<engine::Node> GameButtonFace(std::string_view picture, std::string_view key, float textY);

  // CMinGameMaoMotion.cpp
  void MoveBall(int index, engine::Vec2 target, float seconds);
  void PlaceRow(std::size_t count);
  void PushRow(int ball, bool won);
  void PlacePile();

  claw::Purse purse_;
  // True from StartGuess until RestoreMinGame; presses are ignored meanwhile.
  bool busy_ = false;
  int guess_ = claw::kNoGuess;
  bool resultIn_ = false;
  // Has a meaning only once resultIn_ is true.
  bool won_ = false;
  // Checks made by the swinging arm in this guess. Reveal needs at least minimumChecks_ of them.
  int checks_ = 0;
  int minimumChecks_ = 0;
  // False after a loss is revealed, and after a guess that leaves no stake.
  bool mayContinue_ = true;
  // The revealed ball's number, or -1 while there is none.
  int ball_ = -1;
  int soundsLeft_ = 0;
  engine::EffectId armSound_{};
  StatisticsFaceType savedScreen_ = StatisticsFaceType::MiniGame;
  // What the stake counter shows while RewardAction counts; the real stake is in purse_.
  std::int64_t shownStake_ = 0;

  MoneyLayer* moneyBar_ = nullptr;
  engine::Sprite* machine_ = nullptr;
  // Shares the machine's coordinates but is drawn in front of the ball frame.
  engine::Node* overlay_ = nullptr;
  engine::DigitLabel* coinsCounter_ = nullptr;
  engine::DigitLabel* stakeCounter_ = nullptr;
  engine::Sprite* arm_ = nullptr;
  engine::Sprite* clawBall_ = nullptr;
  engine::Sprite* lights_ = nullptr;
  // Held by a Ref because an animation, unlike the nodes here, is no child of the layer.
  engine::Ref<engine::Animation> lightFrames_;
  engine::Menu* gameButtons_ = nullptr;
  engine::MenuItem* cutButton_ = nullptr;
  engine::MenuItem* raiseButton_ = nullptr;
  std::array<engine::Sprite*, 8> pile_{};
  Row row_;
};
