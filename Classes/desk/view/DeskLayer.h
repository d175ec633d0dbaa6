#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desk/rules/PoolBaseEx.h"
#include "desk/screen/DeskScreen.h"
#include "desk/state/DeskInternalState.h"
#include "desk/strip/PocketStrip.h"
#include "desk/view/DeskFields.h"
#include "engine/scene/Layer.h"
#include "framework/core/Notification.h"
#include "framework/resources/ResAutoPool.h"

class BallPainter;
class GameNodeEx;
class RunningCueEffect;
class SnookerShow;

namespace engine {
class Animation;
}

// The base of every table scene. It draws the balls and the aim, routes touches to the cue panels or to its state
// machine, and shows what a shot did. A derived desk decides through the V_ hooks who plays, how a shot leaves the
// device and what follows it; the I_ operations are what the state machine, the panels and the desks ask of the view.
//
//   bool Init() { return DeskLayer::Init(kPoolTable); }
//   void V_InitKqLogic() override { Rules().InitKqLogic(); }
//   void Start() {
//     V_CleanGameScene();
//     Flags().ballsShown = true;
//     SetGameRealMode(GameRealMode::Practice);
//     ...  // begin a game in Rules()
//     State().InitDeskState();
//     V_UpTurnPlayer();
//   }
//
// Points are the view's own, which are the scene's. The operations are defined in the files that the headings name.
class DeskLayer : public engine::Layer, public ResAutoPool, public Notification {
 public:
  DeskLayer();
  ~DeskLayer() override;
  bool Init(BALLTABLE_TYPE type);
  // Lets the pictures that the table's build loads decode on workers while the screens before it show: those of
  // every table, and with its type that table's cloth too.
  static void PrefetchPictures();
  static void PrefetchPictures(BALLTABLE_TYPE type);

  // ---- Parts and fields

  PoolBaseEx& Rules() { return rules_; }
  DeskInternalState& State() { return state_; }
  DeskScreen& Screen() { return screen_; }
  PocketStrip& Strip() { return strip_; }
  const DeskMetrics& Metrics() const { return metrics_; }
  DeskFlags& Flags() { return flags_; }
  DeskTeaching& Teaching() { return teaching_; }
  DeskPuzzle& Puzzle() { return puzzle_; }
  DeskEquipment& Equipment() { return equipment_; }
  DeskTargets& Targets() { return targets_; }
  DeskFeats& Feats() { return feats_; }
  DeskSnooker& Snooker() { return snooker_; }
  const DeskPotted& Potted() const { return potted_; }
  bool IsSnooker() const { return metrics_.type == kSnookerTable; }
  engine::Vec2 TableCenter() const { return rules_.viewOffset(); }
  engine::Vec2 CueBallPoint() const { return rules_.GetBallViewPos(kCueBall); }
  void SetGameRealMode(GameRealMode mode) { mode_ = mode; }

  // ---- Hooks (DeskLayer.cpp)

  // Creates the rules object in Rules().
  virtual void V_InitKqLogic() = 0;
  // Hit point and elevation may not change.
  virtual bool V_PargramLocked();
  virtual bool V_IsUserOnStep() { return true; }
  virtual bool V_IsVsMode() { return false; }
  // The room allows no contact lines.
  virtual bool V_InhibitBilateral() { return false; }
  // The user has put the cue ball down: for now, or with `commit` for the shot. True goes on to aiming at once.
  virtual bool V_PutCueBallToDesk(bool /*commit*/) { return true; }
  virtual bool V_GetCueBallFromDesk() { return true; }
  // The user lets the cue go. True starts the stroke.
  virtual bool V_DoCueHit() { return true; }
  // After the ruling on every shot.
  virtual bool V_StopStepLogic();
  // At every change of turn. Returns whether a pocket must be called first.
  virtual bool V_UpTurnPlayer();
  // A game is over or abandoned.
  virtual void V_CleanGameScene();
  virtual void V_DeskActionEnd() {}
  virtual GameRealMode V_GetGameRealMode() { return mode_; }
  virtual void V_LoadAllFrameAction();
  virtual void V_UnLoadAllFrameAction();
  virtual void V_ShowCombAction(int /*run*/) {}
  // Solids and stripes have found their owners.
  virtual void V_SelectBall() { flags_.groupsDecided = true; }
  virtual void V_SelectHitHole(int /*pocket*/) {}
  virtual bool V_AutoRepairCoinCue(int cueId);
  // The editor has picked or dragged a ball; -1 for a touch on none.
  virtual void V_MoveBall(int /*ball*/) {}
  virtual void V_OnDraw() {}
  virtual void V_UpdatePlayerInfo() {}
  // In place of a ruling, outside practice.
  virtual void V_SnookerBallStop() {}
  void OnNotification(const std::string& name, const engine::Value& value) override;
  // The buttons. The sender is null for the back key.
  virtual void V_BtSnLoss(engine::Node* sender);
  virtual void V_BtSnTrun(engine::Node* sender);
  virtual void V_BtBack(engine::Node* sender);
  virtual void V_BtTalk(engine::Node* sender);
  virtual void V_BtCue(engine::Node* sender);
  // The back key on the online result screen.
  virtual void ExitGame() {}

  // ---- Touches and panels (DeskTouches.cpp)

  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchMoved(const engine::Touch& touch) override;
  void OnTouchEnded(const engine::Touch& touch) override;
  void OnTouchCancelled(const engine::Touch& touch) override { DeskLayer::OnTouchEnded(touch); }
  void OnBackKey() override;
  // The cue panel under the finger, or null.
  GameNodeEx* TouchTest(const engine::Touch& touch);
  bool IsPanelHeld() const { return heldPanel_ != nullptr; }
  void I_RestoreTouchNode();
  void I_AniShowFineTuning(bool leftWheel, bool show);
  void ShowWheels(bool show);
  void I_HitPercentPanel(bool show);

  // ---- The aim (aim/DeskAim.cpp)

  // `recompute` runs the trial shot behind the guide.
  void I_SetAimerPos(engine::Vec2 point, bool recompute);
  // Along the cue as it is drawn.
  void I_SetAimerPos();
  // Anticlockwise.
  void I_IncreaseAimer(float radians, bool recompute);
  void I_setAimStatus(AimStatus status);
  // The length of the contact lines, in percent.
  void I_SetAimScale(unsigned percent);
  void I_UpdataAimLine();
  void SetAimLength(int segment, float length);
  void I_ReflushCuePos();
  // Where the tip stands at the present power.
  engine::Vec2 DrawnBackCuePoint() const;
  // The aim as the cue arm's rotation.
  float I_GetCueRotateDegree();
  void ArmStartRotation(float degrees, bool strike);
  void RunDoHit() { state_.RunHitAction(); }

  // ---- The cue, its trail and the cloth (cue/DeskCue.cpp, cue/DeskTrail.cpp)

  void I_SetHitPoint(float x, float y);
  void I_SetUpperAngle(float radians);
  void I_SetHitPercent(float power);
  void I_ReflushHitPragma();
  // No spin and no elevation.
  void ResetCueHit();
  // Shows that cue. False while the balls run.
  bool I_SetCueInterface(int cueId, int skin);
  void I_SetCuePargam(int cueId, int level);
  // Both, for the cue that the player has equipped. Returns its id.
  int ApplyEquippedCue();
  // Stops the cue's effect, and starts that of the present cue if it has one and effects are on.
  void RestartCueEffect();
  void StopCueEffect();
  // Returns whether the cloth changed.
  bool I_SetDeskIndex(int tableId);
  void I_SetHaveTailing(int tailId);
  void I_UpdateTail();
  void I_AutoUseCueTail();
  // The trail behind the cue ball and the sparkle of the luck ball, while a shot runs.
  void StartShotParticles();
  void MoveShotParticles(bool cueBallHasTouched);
  void StopShotParticles();
  // For the in-game menu. A switch is a UserSwitchMenu whose parent bears the row's name; the speed control's
  // tag is a CueSpeed.
  void BtBackSwitch(engine::Node* sender);
  void BtCueSpeedSet(engine::Node* sender);

  // ---- A worn cue (cue/DeskRepair.cpp)

  void I_ShowReapirCueTip();
  void I_ShowRepairMsgTip(int cueId);
  void I_ShowRepairSuccessTip(std::uint64_t coinPrice, std::uint64_t gemPrice);
  void BtRepairCue(engine::Node* sender);
  void BtOkRepair();
  void BtCancleRepair();

  // ---- Potted balls (strip/DeskPotted.cpp)

  void BallToHole(bool firstShot, bool isTarget, int pocket, int ball);
  // Without a pocket (-1) the ball only rolls in.
  void AddBallToLine(int ball, int pocket);
  const BallInLine* GetBallInLine(int ball) const { return strip_.Find(ball); }
  // The next turn waits for this.
  bool IsCueBallDropping() const { return GetBallInLine(kCueBall) != nullptr; }
  void UpBallInLine();
  void RestoreBallToLine();
  // With `full` the balls roll in again.
  void I_RestoreBallInLine(bool full);
  void RestoreUserBallInfo();
  void AddBallToUserHoleInfo(int ball);
  // Gives the icon rows to their owners. `fromStatus` seats the solids by the rules and announces nothing.
  bool I_ShowWhoIsSingle(bool solidsOnLeft, bool fromStatus);
  void I_ShowDeskTipAction(bool solids);
  void ShowBlackBallAction(UserBallInhole& row);
  void ShowLastBlackBallAction(UserBallInhole& row);

  // ---- Tips (tips/DeskTips.cpp). A tip without a positive time stays.

  // With `icons` the text is a list of ball indices, each followed by a comma.
  void I_ShowRbRiseTip(bool icons, const std::string& text, float seconds);
  // The key's text, for two seconds.
  void ShowBriefTip(std::string_view key);
  // `sparesTimed` leaves alone a tip that will go by itself.
  void I_HideRbRiseTip(bool sparesTimed);
  void I_ShowCenterRiseTip(const std::string& text, float seconds);
  void I_StopCenterRiseTip();
  void I_ShowSnookerDeskTip(bool withPoints, const std::vector<std::string>& keys, const std::string& name = {});

  // ---- Marks on the table (tips/DeskMarks.cpp)

  void I_StartSelectHole();
  void I_ShowSelectHoleAction(int pocket, bool chosen);
  void I_EndSelectHole();
  // The sender's tag is the pocket.
  void BtEightHole(engine::Node* sender);
  void I_StartPutBallAction();
  void I_EndPutBallAction();
  void I_StartMoveBallAction();
  void I_EndMoveBallAction();
  void HideHands();
  void I_StartTagerBallAction();
  void I_EndTagerBallAction();
  void I_ComNextBallIndex(bool rotate);
  void I_SetLuckIndex(int ball, int pocket);

  // ---- The balls (balls/DeskBalls.cpp)

  // In the editor a hidden ball shows as its role's mark.
  void SetPuzzleBallShow(int ball, bool show);

  // ---- Feats and celebrations (feats/DeskFeats.cpp)

  void I_AddDeskAction(const DeskAction& action);
  // -1 is the run of the player on turn.
  void I_ShowComboCue(int run);
  // Shows the next in the queue.
  void WeakDeskAction();
  void DeskActionEndCallBack();
  void DeskActionClearMoveCallBack();
  // Returns whether the cue has a pocket effect.
  bool I_ShowCueInHoleAction(int cueId, int pocket);
  void I_ShowSnookerScoreAction();
  void I_ShowSnookerPrefect147();

 protected:
  void OnEnterFinished() override;
  void OnExit() override;
  void Update(float seconds) override;
  void Draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

  // Slides the tip at the bottom right in, with whatever it holds.
  void RaiseRbTip(float seconds);
  // Empties it first.
  void ResetRbTip();

 private:
  struct AimAssist {
    AimStatus status = AimStatus::Plain;  // as asked for
    bool path = false;
    bool contactLines = false;
    unsigned lengthPercent = 100;
  };
  struct Repair {
    static constexpr int kNoCue = 0;
    int underWay = kNoCue;
    int prompted = kNoCue;
    engine::Weak<engine::Node> prompt;
  };
  struct Effects {
    RunningCueEffect* cue = nullptr;
    engine::ParticleEmitter* tail = nullptr;
    SnookerShow* snooker = nullptr;
    std::map<unsigned, engine::Ref<engine::Animation>> pocketEffects;
    std::vector<engine::Node*> highlights;
    std::vector<engine::Node*> tipIcons;
    int tipSeconds = 2;
  };

  // Builds every child and fills `screen_`.
  void InitDeskLayer();
  void InitMeshObj();
  void InitStrip();
  void ReadEquipment();
  void ResetCueControls();
  void ResetTableMarks();
  void ShowSnookerCounts();
  void OnCueSettingsChanged();
  void PressPanel(const engine::Touch& touch);
  void DragPanel(const engine::Touch& touch);
  FineTuningPanel* HeldWheel() const;
  bool MayHitFirst();
  void TurnArmToAim();
  void HideBallIcons();
  bool BelongsInStrip(int ball);
  void OnRepairResult(const std::string& reply);
  void OnCueRepaired(int cueId, bool wasWorn);
  void DismissRepairPrompt();
  void HideRepairButton();
  void CollectLuck(int pocket, int ball, bool animate);
  void AddTipIcons(const std::vector<int>& balls);
  bool ShowsHighlights();
  void ShowLuckBall();
  void UpdateRoleMarks();
  void ShowFeatImage(const DeskAction& action);
  void HideFeat();
  void ShowClearance();
  void ShowFeatScore(const DeskAction& action);
  bool IsBallDrawn(int ball);
  void DrawBall(engine::Renderer& renderer, const engine::Affine& toWorld, int ball);
  SnookerShow& GetSnookerShow();

  PoolBaseEx rules_;
  DeskInternalState state_{*this};
  GameRealMode mode_ = GameRealMode::None;
  DeskMetrics metrics_;
  DeskFlags flags_;
  DeskScreen screen_;
  DeskTeaching teaching_;
  DeskPuzzle puzzle_;
  DeskEquipment equipment_;
  DeskPotted potted_;
  DeskTargets targets_;
  DeskFeats feats_;
  DeskSnooker snooker_;
  PocketStrip strip_;
  AimAssist assist_;
  Repair repair_;
  Effects effects_;
  std::unique_ptr<BallPainter> painter_;
  GameNodeEx* heldPanel_ = nullptr;
  bool tableHeld_ = false;  // a finger is on the table itself
};
