/*
 * Sets up the table view, ties it to entering and leaving the scene, and resets it between turns
 * and games. Init measures and builds the table; OnEnterFinished then loads sounds and animations,
 * subscribes to notifications and starts the updates that OnExit stops. From then on Update drives
 * the desk state and the potted balls each frame. The turn methods read the rules and the desk
 * state and pass the result to the controls in `screen_`, while V_CleanGameScene puts all of these
 * back to where no game is running.
 */
#include "desk/view/DeskLayer.h"

#include "Tool/AnimatePacker.h"
#include "data/UserDocData.h"
#include "desk/balls/BallPainter.h"
#include "desk/controls/FineTuningPanel.h"
#include "desk/controls/HitSetPragmaLayer.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "desk/cue/RepairKeys.h"
#include "desk/view/DeskSounds.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/TextureCache.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/text/NoticeLayer.h"

using namespace engine;

namespace {

constexpr char kRepairResult[] = "Notification_CueRepairResult";
constexpr char kHitTypeChanged[] = "Notification_ChangeCueHitType";
constexpr char kHandChanged[] = "Notification_ChangeCueDicType";
constexpr char kGameNotice[] = "Notification_GameNotice";

constexpr float kBreakTipSeconds = 2;

// Lengths follow from the scale. Snooker on a tall layout has scale 0.92, so balls of 26 * 0.92 =
// 23.92 points and a margin of 18.4; pool on the standard layout keeps 1, 27 and 20.
DeskMetrics MeasureDesk(BALLTABLE_TYPE type, DeskLayoutType layout) {
  const bool snooker = type == kSnookerTable;
  float scale = 1;
  if (layout == DeskLayoutType::Tall) scale = snooker ? 0.92F : 0.94F;
  if (layout == DeskLayoutType::Standard && snooker) scale = 0.94F;
  return {.type = type, .scale = scale, .ballDiameter = scale * (snooker ? 26.0F : 27.0F), .hintMargin = scale * 20};
}

constexpr const char* kSheets[] = {"NormalTex.bundle/MainGame/MainGame_1.plist",
                                   "NormalTex.bundle/MainGame/MainGame_2.plist",
                                   "NormalTex.bundle/MainGame/MainGame_3.plist"};
// What the table's build loads besides its sheets, the cloth, the cue and the balls.
constexpr const char* kBuildSheets[] = {"NormalTex.bundle/AnimationRes/BlackHole.plist"};
constexpr const char* kBuildPictures[] = {
    "OtherImage.bundle/Num/Desk_Combo_Num.png", "OtherImage.bundle/Num/CycleGameScoreList.png",
    "OtherImage.bundle/OtherImg/FineTuning_Down.png", "OtherImage.bundle/Particle/DeskLuck.png"};

// The order counts: V_LoadAllFrameAction takes the first sheet for the black ball's animations and
// the second for the cue's.
constexpr const char* kAnimationSheets[] = {"NormalTex.bundle/AnimationRes/BlackBall.plist",
                                            "NormalTex.bundle/AnimationRes/CueComob.plist"};
constexpr char kFloorPicture[] = "OtherImage.bundle/OtherImg/BallDeskLayer_BgNew.png";

void ClickIfPressed(const Node* sender) {
  // No sender means that code made the call, not a finger, so there is no click.
  if (sender) PlayButtonSound();
}

}  // namespace

DeskLayer::DeskLayer() = default;
DeskLayer::~DeskLayer() = default;

void DeskLayer::PrefetchPictures() {
  for (const char* sheet : kSheets) FrameCache::Get().PrefetchSheet(sheet);
  for (const char* sheet : kBuildSheets) FrameCache::Get().PrefetchSheet(sheet);
  for (const char* sheet : kAnimationSheets) FrameCache::Get().PrefetchSheet(sheet);
  TextureCache::Get().Prefetch(kFloorPicture);
  for (const char* picture : kBuildPictures) TextureCache::Get().Prefetch(picture);
  const int cueId = UserDoc().GetCurEquipProp(PropItemType::Cue);
  // The skin is stored with each cue, so the picture depends on the equipped cue and on the user's
  // settings for it.
  TextureCache::Get().Prefetch(JxTool::GetCueResFileName(cueId, UserDoc().GetUserCueConfig(cueId).skin));
  BallPainter::PrefetchPictures();
}

void DeskLayer::PrefetchPictures(BALLTABLE_TYPE type) {
  PrefetchPictures();
  // Only the cloth depends on the kind of table, so it is left out of the version without a type.
  TextureCache::Get().Prefetch(ClothPicture(type == kSnookerTable, UserDoc().GetCurEquipProp(PropItemType::Table)));
}

bool DeskLayer::Init(BALLTABLE_TYPE type) {
  // Sheets and measures come ahead of the steps that build the table, so that those find both
  // ready.
  for (const char* sheet : kSheets) addListFile(sheet);
  metrics_ = MeasureDesk(type, GameConfig::getInstance()->getdeskLayoutType());
  V_InitKqLogic();
  InitMeshObj();
  ReadEquipment();
  InitDeskLayer();
  InitStrip();
  RestartCueEffect();
  ListenForTouches();
  ListenForBackKey();
  return true;
}

void DeskLayer::OnEnterFinished() {
  repair_keys::Forget();
  GameConfig::getInstance()->StopMusic();
  for (const char* sound : desk_sound::kPreloaded) GameConfig::getInstance()->PreloadEffect(sound);
  V_LoadAllFrameAction();
  // A name added here also needs a branch in OnNotification, which ignores names it doesn't know.
  for (const char* name : {kRepairResult, kHitTypeChanged, kHandChanged, kGameNotice}) AddObNotification(name);
  ScheduleUpdate();
}

void DeskLayer::OnExit() {
  UnscheduleUpdate();
  // Walks the same list as OnEnterFinished, so a sound added there is loaded and unloaded in step.
  for (const char* sound : desk_sound::kPreloaded) GameConfig::getInstance()->UnloadEffect(sound);
  V_UnLoadAllFrameAction();
}

// The elapsed time goes unused: everything here advances by frames, so its pace follows the frame
// rate.
void DeskLayer::Update(float /*seconds*/) {
  state_.Update();
  UpBallInLine();
  if (puzzle_.editing) UpdateRoleMarks();
}

void DeskLayer::V_LoadAllFrameAction() {
  addListFile(kAnimationSheets[0]);
  AnimatePacker::getInstance()->loadAnimations("BlackBall.xml");
  addListFile(kAnimationSheets[1]);
  AnimatePacker::getInstance()->loadAnimations("CueComob.xml");
}

// Frees the animations only; the sheets added for them are not dropped here.
void DeskLayer::V_UnLoadAllFrameAction() {
  AnimatePacker::getInstance()->freeAnimations("BlackBall.xml");
  AnimatePacker::getInstance()->freeAnimations("CueComob.xml");
}

// Locks the spin control during the first shot when the rules limit it; V_UpTurnPlayer applies
// this at each turn.
bool DeskLayer::V_PargramLocked() { return rules_.IsFirstCue() && rules_.GetbFirstLimit(); }

bool DeskLayer::V_StopStepLogic() {
  I_RestoreTouchNode();
  I_EndSelectHole();
  if (V_IsVsMode()) {
    // Taking the list empties it, so the balls of the break are announced once and not after later
    // shots. Outside versus play it is left as it is.
    const std::vector<int> onBreak = std::exchange(potted_.onBreak, {});
    // Balls 3 and 5 become "3,5,", which the tip splits into numbers again to draw its icons.
    if (!onBreak.empty()) I_ShowRbRiseTip(true, fmt::format("{},", fmt::join(onBreak, ",")), kBreakTipSeconds);
    I_StartTagerBallAction();
  }
  ShowSnookerCounts();
  return true;
}

void DeskLayer::ShowSnookerCounts() {
  // The panel is null where the table has no break counts. Below, the labels must stand in the
  // order of the indices that GetSnCueBall expects.
  if (!screen_.snooker.breakPanel) return;
  int index = 0;
  for (Label* count : screen_.snooker.breakCounts) count->SetText(fmt::format("x{}", rules_.GetSnCueBall(index++)));
}

// Returns whether the user must first call a pocket. Touch and the power bar follow whose turn it
// is, so this has to run at each change of turn.
bool DeskLayer::V_UpTurnPlayer() {
  const bool userOnStep = V_IsUserOnStep();
  screen_.panels.hitPragma->LockPragmaBt(V_PargramLocked());
  flags_.touchEnabled = userOnStep;
  if (userOnStep) {
    screen_.panels.powerBar->ReSizeFrame();
  } else {
    screen_.panels.powerBar->SetVisible(false);
  }
  // The desk state is asked only on the user's own turn, so an opponent's call never opens the
  // pocket menu here.
  const bool callsPocket = userOnStep && state_.AwaitsPocketCall();
  if (callsPocket) I_StartSelectHole();
  I_setAimStatus(AimStatus::ContactLines);
  // With the flag off, the aim of the last turn is kept.
  if (flags_.resetsAimOnTurn) I_SetAimerPos();
  I_UpdateTail();
  return callsPocket;
}

void DeskLayer::V_CleanGameScene() {
  rules_.EndGame();
  state_.InitDeskState();
  repair_.underWay = repair_.prompted = Repair::kNoCue;
  feats_.idle = true;
  // Feats still waiting belong to the game that has ended, and with `idle` set nothing counts as
  // being shown.
  feats_.queue.clear();
  flags_.ballsShown = false;
  flags_.groupsDecided = false;
  potted_ = {};
  HideBallIcons();
  // This also stops the sound of a ball that is still rolling along the rail.
  strip_.Clear();
  ResetCueControls();
  ResetTableMarks();
}

void DeskLayer::ResetCueControls() {
  // Both flags go down before the aim line is refreshed, so that the refresh no longer sees them
  // set.
  assist_.path = assist_.contactLines = false;
  I_UpdataAimLine();
  I_SetHitPercent(0);
  I_SetHitPoint(0, 0);
  I_SetUpperAngle(0);
  screen_.panels.powerBar->SetVisible(false);
  screen_.cue.arm->SetVisible(false);
  ShowWheels(false);
}

void DeskLayer::ResetTableMarks() {
  targets_.highlighted = 0;
  HideHands();
  I_EndPutBallAction();
  I_EndMoveBallAction();
  // Hides the luck ball's particle as well as the rings. `targets_` keeps its luck ball and
  // pocket, so the next I_StartTagerBallAction shows the ball again unless I_SetLuckIndex has
  // changed it.
  I_EndTagerBallAction();
  I_EndSelectHole();
  StopShotParticles();
  screen_.luck.pocketMarker->StopAllActions();
  screen_.luck.pocketMarker->SetVisible(false);

  const DeskScreen::Snooker& snooker = screen_.snooker;
  // Without snooker controls the marks and buttons below are not touched, so a pool table ends
  // here.
  if (!snooker.controls) return;
  for (const auto& pair : {snooker.ballOnFrames, snooker.ballsOn, snooker.freeBallMarks}) {
    for (Sprite* mark : pair) mark->SetVisible(false);
  }
  snooker.concede->SetVisible(false);
  snooker.playAgain->SetVisible(false);
}

void DeskLayer::OnNotification(const std::string& name, const Value& value) {
  if (name == kRepairResult) {
    OnRepairResult(value.AsString());
  } else if (name == kHitTypeChanged || name == kHandChanged) {
    OnCueSettingsChanged();
  } else if (name == kGameNotice) {
    NoticeLayer::showNotice(value.AsString());
  }
}

void DeskLayer::OnCueSettingsChanged() {
  const bool aiming = state_.GetCurDeskState() == DeskStateType::Aiming;
  // The panel follows the aiming state on anyone's turn, but the power bar and the wheels change
  // only on the user's own.
  I_HitPercentPanel(aiming);
  if (!V_IsUserOnStep()) return;
  screen_.panels.powerBar->ReSizeFrame();
  for (FineTuningPanel* wheel : {screen_.panels.leftWheel, screen_.panels.rightWheel}) {
    // Made visible before the action starts, since the same call slides a wheel in while aiming
    // and away otherwise.
    wheel->SetVisible(true);
    wheel->ShowOrHideAction(aiming);
  }
}

// The first three stay silent without a sender, whereas V_BtTalk and V_BtCue click on every call.
void DeskLayer::V_BtSnLoss(Node* sender) { ClickIfPressed(sender); }
void DeskLayer::V_BtSnTrun(Node* sender) { ClickIfPressed(sender); }
void DeskLayer::V_BtBack(Node* sender) { ClickIfPressed(sender); }
void DeskLayer::V_BtTalk(Node* /*sender*/) { PlayButtonSound(); }
void DeskLayer::V_BtCue(Node* /*sender*/) { PlayButtonSound(); }
