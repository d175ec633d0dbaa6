/*
 * Runs a scripted lesson on a pool table: a SeniorTeachScript supplies the data, and a derived
 * desk supplies what each stage does. Notifications named by prefix and suffix, strikes and, on
 * some desks, touches all lead to EnterStage, which stores the stage, clears the pointers, calls
 * SetUpStage and then tells the controls. A strike goes through V_DoCueHit, which shuts out
 * touches until V_StopStepLogic has called AfterShot. Init swaps the player's cue and free-hit
 * setting for the lesson's, and OnExit puts them back. The current stage lives in the shared
 * teaching data and not in the desk, so Stage() follows a change made within a set-up.
 */
#include "teach/senior/SeniorTeachDesk.h"

#include "data/UserDocData.h"
#include "desk/controls/HitSetPragmaLayer.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "desk/view/NodeMoves.h"
#include "framework/ui/UiKit.h"
#include "teach/senior/SeniorTeachTalkLayer.h"

using namespace engine;

namespace {

constexpr char kCueEquipped[] = "Notification_EquipCue";
constexpr char kFinger[] = "OtherImage.bundle/OtherImg/TeachGame_Fingle.png";
// Slim enough to run down the power bar without covering the power number beside it.
constexpr char kPowerFinger[] = "OtherImage.bundle/OtherImg/TeachGame_PowerFinger.png";

constexpr int kPlayerSeat = 0;
// The status counts the other way round from a flag: 1 takes a ball off the table and 0 puts it
// on.
constexpr int kBallOff = 1;
constexpr int kBallOn = 0;
constexpr int kMarkZ = 99;
constexpr int kHintZ = 100;
constexpr int kTipTextSize = 20;
constexpr Size kTipSize{530, 86};
constexpr float kTipPadding = 60;
constexpr float kTipSlideSeconds = 0.3F;
constexpr Vec2 kTitleOffset{0, 310};
constexpr float kTipStartY = -180;
constexpr Vec2 kTipOutOfSight{0, -680};
constexpr float kFingerDownSeconds = 2;
constexpr float kLoopSeconds = 0.8F;

// Where the hint at the cue-parameter button points, from the design's centre.
constexpr ByLayout<Vec2> kButtonFinger{{340, 250}, {424, 250}, {340, 250}};
constexpr ByLayout<Vec2> kButtonRing{{440, 270}, {524, 270}, {440, 300}};

// Ends each round at scale 1, so the node should be placed at scale 1 first or the first round
// starts with a different stretch. It runs until the node's actions are stopped.
Ref<Action> Pulse(float big, float growSeconds, float shrinkSeconds) {
  return act::Forever(act::ScaleTo(growSeconds, big), act::ScaleTo(shrinkSeconds, 1));
}

}  // namespace

Ref<Scene> MakeSeniorTeachScene(Ref<SeniorTeachDesk> desk, const char* name) {
  GameConfig::getInstance()->SetHandleLeft(false);
  if (!desk) return nullptr;
  Ref<Scene> scene = EngineExtend::SceneEx::create();
  scene->AddChild(desk, {.z = 9999, .name = name});
  return scene;
}

bool SeniorTeachDesk::Init() {
  if (!DeskLayer::Init(kPoolTable)) return false;
  SetName(script_.name);
  // Only the number is set here. The stage's set-up and the controls' gates wait for the first
  // EnterStage.
  Teaching().seniorTeachStage = script_.firstStage;
  HideUntaughtControls();
  AddHints();
  GameConfig& config = *GameConfig::getInstance();
  // Both of the player's settings have to be read before they are overwritten, as OnExit restores
  // from these copies.
  savedHitType_ = config.IsFreeHit();
  config.SetFreeHit(false);
  g_TeachPropId = UserDoc().GetCurEquipProp(PropItemType::Cue);
  UserDoc().EquipProp(PropItemType::Cue, prop::kFreeCue);
  ApplyEquippedCue();
  // Reads the equipped cue, so it must come after EquipProp.
  SetCueFactors();
  return true;
}

void SeniorTeachDesk::HideUntaughtControls() {
  const DeskScreen& screen = Screen();
  for (Node* control : std::initializer_list<Node*>{screen.buttons.back, screen.buttons.talk, screen.buttons.cue,
                                                    screen.solids.panel, screen.stripes.panel}) {
    // A control in this list may be null, and is then skipped.
    if (control) control->SetVisible(false);
  }
  screen.panels.hitPragma->SetVisible(true);
  // The button is visible but dead until PointAtButton enables it, so the picker can't be opened
  // ahead of its stage.
  screen.panels.hitPragma->SetMenuEnable(false);
}

void SeniorTeachDesk::AddHints() {
  addImgFile(kFinger);
  addImgFile(kPowerFinger);
  hints_.titleBar = Add<Sprite>({.at = TableCenter() + kTitleOffset, .z = kHintZ}, "Teach_TitleBg.png");
  hints_.titleBar->Add<Label>({.at = {202, 42}}, Loc("KEY_TEACH_TITLE"), LocFont(), 32.0F);
  // The size and place given here are only a start; ShowTip sets both anew for each text.
  hints_.tipBar =
      Add<NineSlice>({.at = TableCenter() + Vec2(0, kTipStartY * TableScale()), .z = kHintZ, .visible = false},
                     "Desk_Teatch_Bg.png", kTipSize);
  hints_.tipLabel = hints_.tipBar->Add<Label>(
      {.at = kTipSize.Center()}, "",
      TextStyle{.font = LocFont(), .size = kTipTextSize, .align = Align::Center, .maxWidth = script_.textWidth});
  hints_.finger = Add<Sprite>({.z = kHintZ, .anchor = {0.1F, 0.8F}, .name = "TeachFinger", .visible = false}, kFinger);
  hints_.ringMark = Add<Sprite>({.z = kHintZ, .visible = false}, "Teach_Round.png");
  // Anchored at its left end, so ShowLine puts that end on the given point and turns the line
  // about it.
  hints_.dottedLine =
      Add<Sprite>({.z = kMarkZ, .anchor = anchor::kLeft, .visible = false}, "TeachGame_Dotted_Line.png");
  hints_.rotateLine = Add<Sprite>({.z = kMarkZ, .visible = false}, "TeachGame_Rotate_Line.png");
}

void SeniorTeachDesk::SetCueFactors() {
  Rules().SetCurCueProp(UserDoc().GetCurEquipProp(PropItemType::Cue), script_.forcePercent, script_.spinPercent);
  Rules().SetCurRealCueProp(script_.forcePercent, script_.spinPercent);
}

void SeniorTeachDesk::OnEnterFinished() {
  DeskLayer::OnEnterFinished();
  AddChild(MakeTalkLayer(), kHintZ)->SetTalkStage(TeachTalkStage::Intro);
  AddObNotification(kCueEquipped);
  for (const TeachStageName& name : script_.stageNames) AddObNotification(script_.prefix + std::string(name.suffix));
}

// Whatever way the tutorial is left, the player gets the free hit and the cue back.
void SeniorTeachDesk::OnExit() {
  DeskLayer::OnExit();
  GameConfig::getInstance()->SetFreeHit(savedHitType_);
  RestoreCue();
}

// Equips only if the cue differs from the one kept in Init, so a second call changes nothing.
void SeniorTeachDesk::RestoreCue() {
  if (UserDoc().GetCurEquipProp(PropItemType::Cue) != g_TeachPropId) {
    UserDoc().EquipProp(PropItemType::Cue, g_TeachPropId);
  }
}

void SeniorTeachDesk::OnNotification(const std::string& name, const Value& value) {
  DeskLayer::OnNotification(name, value);
  if (name == kCueEquipped) ApplyEquippedCue();
  if (!name.starts_with(script_.prefix)) return;
  // The whole remainder is compared, so "0" and "01" stay two different stages although one begins
  // with the other.
  const std::string_view suffix = std::string_view(name).substr(std::string_view(script_.prefix).size());
  for (const TeachStageName& stage : script_.stageNames) {
    if (stage.suffix != suffix) continue;
    if (stage.delaySeconds <= 0) return EnterStage(stage.stage);
    // The wait runs on a throwaway child node, not on the desk itself, and the node removes itself
    // after the call. For the angle tutorial's suffix "7" kCurveShot is entered one second after
    // the notification.
    Add<Node>({})->RunAction(act::Sequence(act::Delay(stage.delaySeconds),
                                           act::Call([this, next = stage.stage] { EnterStage(next); }),
                                           act::RemoveSelf()));
    return;
  }
}

void SeniorTeachDesk::EnterStage(std::uint8_t stage) {
  // Stored before SetUpStage, because ShowTip and other helpers ask Stage() and not the parameter.
  Teaching().seniorTeachStage = stage;
  StopAndHide(hints_.finger);
  StopAndHide(hints_.ringMark);
  SetUpStage(stage);
  // From the desk and not from `stage`: the first stage leads on to the next within its set-up.
  TellControls(Stage());
}

// ---- Tips

Vec2 SeniorTeachDesk::TipRest() const { return TableCenter() + Vec2(0, script_.tipRestY * TableScale()); }

void SeniorTeachDesk::ShowTip() {
  const char* key = TipKey(Stage());
  const std::string text = key ? Loc(key) : std::string();
  // A label of its own measures the text without wrapping, since the label in the bar wraps at
  // textWidth. With narrowBelow 450 and wide 530, a text 300 wide gets a bar of 360, and one of
  // 450 or more gets 530.
  const auto measure = Create<Label>();
  measure->Init(text, LocFont(), kTipTextSize);
  const float width = measure->GetWidth() < script_.narrowBelow ? measure->GetWidth() + kTipPadding : script_.wide;
  const Size size(width, TipBarHeight(Stage()));
  hints_.tipLabel->SetText(text);
  hints_.tipLabel->SetPosition(size.Center());
  hints_.tipBar->StopAllActions();
  // Put back out of sight even if the bar is already showing, so that each new tip slides in.
  hints_.tipBar->Place({.at = TableCenter() + kTipOutOfSight, .size = size, .visible = true});
  hints_.tipBar->RunAction(act::MoveTo(kTipSlideSeconds, TipRest()));
}

void SeniorTeachDesk::HideTip() {
  hints_.tipBar->StopAllActions();
  // Hidden only at the end of the slide. A ShowTip in the meantime stops this sequence, so the
  // late Hide can't take the new tip away.
  hints_.tipBar->RunAction(act::Sequence(act::MoveTo(kTipSlideSeconds, TableCenter() + kTipOutOfSight), act::Hide()));
  StopAndHide(hints_.finger);
}

// ---- Racking

void SeniorTeachDesk::Rack(bool fresh) {
  V_CleanGameScene();
  Flags().ballsShown = true;
  SetGameRealMode(GameRealMode::Teaching);
  PoolBaseEx& rules = Rules();
  rules.Reset();
  rules.SetCanJumpBall(false);
  rules.BeginGame(nullptr);
  rules.NewGame();
  rules.SetWhoIsTurn(kPlayerSeat);
  // Turns every ball off first, so that only those PlaceBall turns on again are left in play.
  for (int ball = 0; ball < rules.GetAllBallCount(); ++ball) rules.GetKqGameBase()->SetBallStatus(ball, kBallOff);
  for (const TeachBallSpot& spot : script_.rack) PlaceBall(spot.ball, spot.offset());
  // Without `fresh` the balls are back, but the desk state, the cue and the aim are left to the
  // calling stage.
  if (!fresh) return;
  State().InitDeskState();
  V_UpTurnPlayer();
  I_ReflushCuePos();
  I_setAimStatus(AimStatus::ContactLines);
}

// Sets the status as well as the position, so it also brings back a ball that was off.
void SeniorTeachDesk::PlaceBall(int ball, Vec2 offset) {
  Rules().SetBallViewPos(ball, TableCenter() + offset);
  Rules().GetKqGameBase()->SetBallStatus(ball, kBallOn);
}

// A ball that is not in the rack gives a zero offset, which is the table's centre.
Vec2 SeniorTeachDesk::SpotOf(int ball) const {
  for (const TeachBallSpot& spot : script_.rack) {
    if (spot.ball == ball) return spot.offset();
  }
  return {};
}

// ---- The cue and the controls

void SeniorTeachDesk::AimAt(Vec2 offset) { I_SetAimerPos(TableCenter() + offset, true); }

void SeniorTeachDesk::ShowCueArm() {
  I_ReflushCuePos();
  Screen().cue.arm->SetVisible(true);
  I_setAimStatus(AimStatus::ContactLines);
}

void SeniorTeachDesk::ShowPowerBar() { Screen().panels.powerBar->SetVisible(true); }

void SeniorTeachDesk::PointAtPowerBar() {
  const Rect bar = Screen().panels.powerBar->FrameBox();
  hints_.finger->SetPicture(kPowerFinger);
  // Undoes the mirroring that PointAtButton leaves on the shared finger.
  hints_.finger->SetFlippedX(false);
  hints_.finger->Place({.at = bar.At(anchor::kTop), .scale = 1, .visible = true});
  // Glides down the bar in two seconds, then jumps to the top and starts again. The finger's
  // earlier action has to be stopped by then, as EnterStage does.
  hints_.finger->RunAction(
      act::Forever(act::MoveTo(kFingerDownSeconds, bar.At(anchor::kBottom)), act::Place(bar.At(anchor::kTop))));
}

void SeniorTeachDesk::PointAtButton() {
  Screen().panels.hitPragma->SetMenuEnable(true);
  hints_.finger->SetPicture(kFinger);
  hints_.finger->SetFlippedX(true);
  // Measured from the design's centre and not the table's, because the button belongs to the
  // screen layout.
  hints_.finger->Place({.at = DesignCenter() + kButtonFinger(), .scale = 1, .visible = true});
  hints_.finger->RunAction(Pulse(1.5F, 0.6F, 0.3F));
  hints_.ringMark->Place({.at = DesignCenter() + kButtonRing(), .scale = 1, .visible = true});
  hints_.ringMark->RunAction(Pulse(0.6F, 0.6F, 0.6F));
}

void SeniorTeachDesk::ButtonDone() {
  hints_.finger->SetFlippedX(false);
  Screen().panels.hitPragma->SetMenuEnable(false);
  HideTip();
}

void SeniorTeachDesk::StopFinger() { StopAndHide(hints_.finger); }

void SeniorTeachDesk::TraceLoop(Vec2 from, Vec2 to) {
  const Vec2 across = to - from;
  // A quarter of the way across, turned by a right angle. From (50, 0) to (340, 0) `across` is
  // (290, 0) and `up` is (0, 72.5), so the finger goes out on one side of the line and comes back
  // on the other.
  const Vec2 up(-across.y / 4, across.x / 4);
  hints_.finger->StopAllActions();
  hints_.finger->SetPicture(kFinger);
  hints_.finger->Place({.at = from, .scale = 1, .visible = true});
  hints_.finger->RunAction(act::Forever(act::BezierTo(kLoopSeconds, from + up, to + up, to),
                                        act::BezierTo(kLoopSeconds, to - up, from - up, from)));
}

void SeniorTeachDesk::ShowLine(Sprite* line, Vec2 at, float degrees) {
  line->Place({.at = at, .rotation = degrees, .visible = true});
}

// ---- The shot

bool SeniorTeachDesk::V_DoCueHit() {
  // Takes the power from the stage the shot belongs to, so it must come before EnterStage moves
  // on.
  Rules().SafeSetHitPercent(ShotPower(Stage()));
  Rules().DoCueHitSp(PoolBaseEx::kLocalSeat);
  if (const std::uint8_t next = StageAfterStrike(Stage())) EnterStage(next);
  touchEnabled_ = false;
  return true;
}

bool SeniorTeachDesk::V_StopStepLogic() {
  DeskLayer::V_StopStepLogic();
  // The player is on turn again.
  V_UpTurnPlayer();
  AfterShot(Stage());
  // Touches return only after AfterShot, so a touch meets the stage that the finished shot has led
  // to.
  touchEnabled_ = true;
  return true;
}

void SeniorTeachDesk::ShowEndTalk() { AddChild(MakeTalkLayer(), kHintZ)->SetTalkStage(TeachTalkStage::End); }

// ---- Touches of a desk that owns them

bool SeniorTeachDesk::OnTouchBegan(const Touch& touch) {
  if (!script_.ownsTouches) return DeskLayer::OnTouchBegan(touch);
  if (!touchEnabled_) return false;
  // A touch that moves the script on is not also a tap that aims: it would turn the stage's own aim away.
  if (const std::uint8_t next = StageAfterTouch(Stage())) {
    EnterStage(next);
  } else if (PassesTouch()) {
    DeskLayer::OnTouchBegan(touch);
  }
  return touchEnabled_;
}

void SeniorTeachDesk::OnTouchEnded(const Touch& touch) {
  DeskLayer::OnTouchEnded(touch);
  if (script_.ownsTouches) TouchEnded();
}
