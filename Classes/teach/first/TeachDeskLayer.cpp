/*
 * Runs the aiming tutorial as a chain of stages on a desk with two balls. Each stage is entered
 * through a notification: OnNotification turns its name into EnterStage, which resets the hints,
 * starts the stage's own and sets the table's gate. Update moves between aiming and the power
 * demonstration as the aim meets or leaves the ball, and shows the end once the target is potted.
 * A miss leads back to Aim on a fresh rack. Init replaces the player's hit setting and cue for the
 * lesson; OnExit restores the first, and the closing talk layer equips the saved cue.
 */
#include "teach/first/TeachDeskLayer.h"

#include "data/UserDocData.h"
#include "desk/controls/HitSetPragmaLayer.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "desk/screen/ByLayout.h"
#include "desk/view/NodeMoves.h"
#include "framework/ui/UiKit.h"
#include "rules/common/TableAccess.h"
#include "teach/first/TeachTalkLayer.h"

using namespace engine;

namespace {

constexpr char kCueEquipped[] = "Notification_EquipCue";
constexpr char kFinger[] = "OtherImage.bundle/OtherImg/TeachGame_Fingle.png";
// Slim enough to run down the power bar without covering the caption beside it.
constexpr char kPowerFinger[] = "OtherImage.bundle/OtherImg/TeachGame_PowerFinger.png";
// None is left out, so no notification leads to it. A new stage must be added here, or it is
// neither observed nor matched.
constexpr std::array kStages = {TeachStage::Begin, TeachStage::Swing,    TeachStage::Aim,
                                TeachStage::Power, TeachStage::AimAgain, TeachStage::Pull};

constexpr int kPlayerSeat = 0;
constexpr int kCuePercent = 85;
constexpr int kMarkZ = 99;
constexpr int kHintZ = 100;
constexpr int kAwardZ = 999;
constexpr Size kTipSize{530, 86};
// Down and up again.
constexpr float kPowerDemoSeconds = 4;

// From the table's centre.
constexpr Vec2 kCueBallSpot{180, 0};
constexpr ByLayout<Vec2> kPoolSpot{{417, 203}, {417, 203}, {390, 180}};
constexpr ByLayout<Vec2> kSnookerSpot{{417, 203}, {447, 213}, {417, 203}};
constexpr ByLayout<Vec2> kArrowSpot{{-352, 0}, {-360, 0}, {-332, 0}};
// Where the curved arrow stands, on the screen. Its picture bends round a point left of it, near the cue ball.
constexpr ByLayout<Vec2> kRotateLineSpot{{820, 310}, {820, 310}, {780, 340}};

std::string NotificationOf(TeachStage stage) { return fmt::format("TEATCH_{}", static_cast<int>(stage)); }

void Post(TeachStage stage) { PushNotification(NotificationOf(stage), ""); }

Ref<Action> SwingTo(float degrees) {
  return act::Forever(act::RotateTo(1.5F, degrees), act::Delay(1), act::RotateTo(1.5F, 0));
}

Ref<Action> Shuttle(float seconds, Vec2 there, Vec2 back) {
  return act::Forever(act::MoveTo(seconds, there), act::MoveTo(seconds, back));
}

}  // namespace

Ref<Scene> TeachDeskLayer::scene() {
  GameConfig::getInstance()->SetHandleLeft(false);
  return EngineExtend::SceneEx::create(Create<TeachDeskLayer>(), kName);
}

bool TeachDeskLayer::Init() {
  GameConfig& config = *GameConfig::getInstance();
  if (!DeskLayer::Init(config.getbSnookerTeach() ? kSnookerTable : kPoolTable)) return false;
  addListFile("NormalTex.bundle/TeachGame/TeachGame.plist");
  HideUntaughtControls();
  AddHints();
  // Read before it is overwritten on the next line, as OnExit writes this value back.
  savedHitType_ = config.IsFreeHit();
  config.SetFreeHit(false);
  // The player's own cue must be noted before the free one is equipped, or the closing layer would
  // hand back the free cue.
  g_TeachPropId = UserDoc().GetCurEquipProp(PropItemType::Cue);
  UserDoc().EquipProp(PropItemType::Cue, prop::kFreeCue);
  ApplyEquippedCue();
  return true;
}

void TeachDeskLayer::V_InitKqLogic() { IsSnooker() ? Rules().InitSkqLogic() : Rules().InitKqLogic(); }

void TeachDeskLayer::HideUntaughtControls() {
  const DeskScreen& screen = Screen();
  // The panel is switched off as well as hidden below, so it is not left to visibility alone to
  // keep it from being used.
  screen.panels.hitPragma->SetMenuEnable(false);
  for (Node* control : std::initializer_list<Node*>{screen.buttons.back, screen.buttons.talk, screen.buttons.cue,
                                                    screen.solids.panel, screen.stripes.panel, screen.panels.hitPragma,
                                                    screen.snooker.breakPanel, screen.snooker.controls}) {
    // An entry may be null and is then passed over; hitPragma, already used above, has to exist.
    if (control) control->SetVisible(false);
  }
}

void TeachDeskLayer::AddHints() {
  hints_.titleBar = Add<Sprite>({.at = TableCenter() + Vec2(0, 310), .z = kHintZ}, "Teach_TitleBg.png");
  hints_.titleBar->Add<Label>({.at = {202, 42}}, Loc("KEY_TEACH_TITLE"), LocFont(), 32.0F);

  // On a tall layout the tip bar sits lower: 312 becomes about 306 for snooker and about 293 for
  // pool.
  const float lift = !IsTallLayout() ? 1 : IsSnooker() ? 0.98F : 0.94F;
  hints_.tipBar = Add<NineSlice>({.at = TableCenter() + Vec2(0, 312 * lift), .z = kHintZ, .visible = false},
                                 "Desk_Teatch_Bg.png", kTipSize);
  hints_.tipLabel = hints_.tipBar->Add<Label>({.at = kTipSize.Center()}, "",
                                              TextStyle{.font = LocFont(),
                                                        .size = 28,
                                                        .align = Align::Center,
                                                        .verticalAlign = VerticalAlign::Center,
                                                        .box = kTipSize - Size(20, 0)});

  hints_.finger = Add<Sprite>({.z = kHintZ, .anchor = {0.1, 0.8}, .name = "PowerFinger", .visible = false},
                              addImgFile(kPowerFinger));
  hints_.rotateLine = Add<Sprite>({.at = kRotateLineSpot(), .z = kMarkZ, .rotation = 180, .visible = false},
                                  "TeachGame_Rotate_Line.png");
  hints_.arrow = Add<Sprite>({.at = ArrowPlace(), .z = kMarkZ, .visible = false}, "TeachGame_Arrow.png");
  hints_.arrow->Add<Label>({.at = {0, 75}, .anchor = anchor::kLeft}, Loc("KEY_NEW_TEACH_ADJUST"), LocFont(), 25.0F)
      ->SetShadow();
}

Vec2 TeachDeskLayer::ArrowPlace() { return TableCenter() + kArrowSpot(); }

void TeachDeskLayer::OnEnterFinished() {
  DeskLayer::OnEnterFinished();
  // The talk layer's button sends the notification that starts Begin, so the stages have to be
  // observed by the time it can be pressed; both are done in this one method.
  AddChild(TeachTalkLayer::create(false), kHintZ)->SetTalkStage(TeachTalkStage::Intro);
  AddObNotification(kCueEquipped);
  for (const TeachStage stage : kStages) AddObNotification(NotificationOf(stage));
}

void TeachDeskLayer::OnExit() {
  DeskLayer::OnExit();
  GameConfig::getInstance()->SetFreeHit(savedHitType_);
}

void TeachDeskLayer::OnNotification(const std::string& name, const Value& value) {
  // The desk handles the notification first, so a stage entered below builds on what the desk has
  // already done.
  DeskLayer::OnNotification(name, value);
  if (name == kCueEquipped) ApplyEquippedCue();
  for (const TeachStage stage : kStages) {
    if (name == NotificationOf(stage)) EnterStage(stage);
  }
}

// Called for Begin and again whenever Aim is entered, so every retry starts from the same two
// positions.
void TeachDeskLayer::initDesk() {
  V_CleanGameScene();
  Flags().ballsShown = true;
  SetGameRealMode(GameRealMode::Teaching);
  PoolBaseEx& rules = Rules();
  rules.Reset();
  rules.SetCanJumpBall(false);
  rules.BeginGame(nullptr);
  rules.NewGame();
  rules.SetWhoIsTurn(kPlayerSeat);

  for (int ball = 0; ball < rules.GetAllBallCount(); ++ball) {
    // The cue ball and the target alone get false; they are the two balls placed just below.
    rules.GetKqGameBase()->SetBallStatus(ball, ball != kCueBall && ball != TargetBall());
  }
  rules.SetBallViewPos(kCueBall, TableCenter() + kCueBallSpot);
  rules.SetBallViewPos(TargetBall(), TableCenter() + (IsSnooker() ? kSnookerSpot() : kPoolSpot()));
  rules.SetSkqStepStatus(false);

  State().InitDeskState();
  // Comes after the state's reset and puts the equipped cue back on, through the override below.
  V_UpTurnPlayer();
  I_ReflushCuePos();
  I_setAimStatus(AimStatus::ContactLines);
}

bool TeachDeskLayer::V_UpTurnPlayer() {
  const bool callsPocket = DeskLayer::V_UpTurnPlayer();
  // Applied after the desk's own turn change, so that its work on the turn does not have the last
  // word on the cue; the desk's answer is passed on unchanged.
  ApplyEquippedCue();
  return callsPocket;
}

void TeachDeskLayer::EnterStage(TeachStage stage) {
  // Set before the switch, because Begin posts Swing from inside it and the inner call must leave
  // its own number, 2, in place when the outer one goes on.
  Teaching().teachStage = static_cast<std::int8_t>(stage);
  // Finger and wheels are cleared for every stage; Power alone brings them back, so leaving it by
  // any way ends them.
  HideTip();
  ShowWheels(false);
  switch (stage) {
    case TeachStage::Begin:
      initDesk();
      Post(TeachStage::Swing);
      break;
    case TeachStage::Swing:
      StartSwing();
      break;
    case TeachStage::Aim:
      StartAiming();
      break;
    case TeachStage::Power:
      StartPowerDemo();
      break;
    case TeachStage::AimAgain:
      StopPowerDemo(true);
      break;
    case TeachStage::Pull:
      StopPowerDemo(false);
      break;
    case TeachStage::None:
      break;
  }
  // Begin has no tip of its own, and the Swing it leads to has already shown one; a second call
  // would restart that fade.
  if (stage > TeachStage::Begin) ShowTip();
  // Last, and not from `stage`: a fresh rack opens the gates, and Begin has led on to Swing.
  State().Gates().teachStageGate = static_cast<std::uint8_t>(Teaching().teachStage);
}

// Null keeps the tip as it is.
const char* TeachDeskLayer::TipKey() {
  switch (Stage()) {
    case TeachStage::Swing:
      return "KEY_NEW_TEACH_TIP1";
    case TeachStage::Aim:
      // Once a shot has missed, the flag stays set, so each later Aim uses the other text.
      // AimAgain keeps the ordinary one.
      return missedShot_ ? "KEY_NEW_TEACH_TIP5" : "KEY_NEW_TEACH_TIP2";
    case TeachStage::Power:
      return "KEY_NEW_TEACH_TIP3";
    case TeachStage::AimAgain:
      return "KEY_NEW_TEACH_TIP2";
    default:
      return nullptr;
  }
}

void TeachDeskLayer::ShowTip() {
  hints_.titleBar->SetVisible(false);
  hints_.tipBar->SetVisible(true);
  // The key is looked up when the old text has faded out, not when the fade starts, so the words
  // fit the stage of that moment.
  const auto reword = [this] {
    if (const char* key = TipKey()) hints_.tipLabel->SetText(Loc(key));
  };
  // Drops a fade still running, along with its rewording, so that two sequences do not work on the
  // label's opacity at once.
  hints_.tipLabel->StopAllActions();
  hints_.tipLabel->RunAction(act::Sequence(act::FadeOut(0.3F), act::Call(reword), act::FadeIn(0.6F)));
}

void TeachDeskLayer::HideTip() { StopAndHide(hints_.finger); }

void TeachDeskLayer::StartSwing() {
  // The angle to the target in degrees, with 3.14 for pi. The turn takes the opposite sign and
  // stops a degree short: a target 237 right of and 203 above the cue ball lies at about 40.6
  // degrees and gives a turn of about -39.6. The balls must already be racked.
  const float toBall = (Rules().GetBallViewPos(TargetBall()) - CueBallPoint()).Angle() / 3.14F * 180;
  const float turn = 1 - toBall;
  hints_.rotateLine->SetVisible(true);
  // An empty node on the cue ball serves as the pivot: the finger hangs 160 to its right and is
  // carried round as it turns. Pivot, finger and cue share SwingTo's four-second round, so they
  // keep step.
  hints_.swing = Add<Node>({.at = CueBallPoint(), .z = kHintZ});
  hints_.swing->RunAction(SwingTo(turn));
  // Turning the other way keeps it upright.
  hints_.swing->Add<Sprite>({.at = {160, 0}, .anchor = anchor::kTopLeft}, addImgFile(kFinger))
      ->RunAction(SwingTo(-turn));
  Screen().cue.arm->RunAction(SwingTo(turn));
}

void TeachDeskLayer::StartAiming() {
  // Null when Aim follows a missed shot, as the swing was removed the first time.
  if (hints_.swing) std::exchange(hints_.swing, nullptr)->RemoveFromParent();
  initDesk();
  hints_.rotateLine->SetVisible(false);
  StopAndHide(hints_.arrow);
  // The swing repeats forever, so it has to be stopped before the cue is set straight, or it would
  // turn the cue away again.
  Screen().cue.arm->StopAllActions();
  Screen().cue.arm->SetRotation(0);
  I_SetAimerPos();
}

void TeachDeskLayer::StartPowerDemo() {
  // The bar's clock starts together with the finger at the top, and each half of the finger's run
  // lasts two seconds, so both reach the far end at the same time.
  powerDemoTime_ = 0;
  ShowWheels(true);
  const Rect bar = Screen().panels.powerBar->FrameBox();
  hints_.finger->Place({.at = bar.At(anchor::kTop), .visible = true});
  hints_.finger->RunAction(Shuttle(kPowerDemoSeconds / 2, bar.At(anchor::kBottom), bar.At(anchor::kTop)));
  // Stops what is left of an earlier demonstration, since this stage is entered anew each time the
  // aim returns to the ball.
  hints_.arrow->StopAllActions();
  hints_.arrow->SetVisible(true);
  hints_.arrow->RunAction(Shuttle(1, ArrowPlace() - Vec2(30, 0), ArrowPlace()));
}

void TeachDeskLayer::StopPowerDemo(bool keepsArrow) {
  hints_.rotateLine->SetVisible(false);
  hints_.arrow->StopAllActions();
  // AimAgain keeps the arrow, standing still, as the aim needs correcting; Pull does without it.
  hints_.arrow->SetVisible(keepsArrow);
  Screen().panels.powerBar->SetHitPercent(0);
}

void TeachDeskLayer::RunPowerDemo(float seconds) {
  // Wraps the clock at four seconds and folds its second half back: 1 s gives 0.5, 2 s gives 1, 3
  // s gives 0.5 again, and 4.1 s counts as 0.1 and gives 0.05.
  powerDemoTime_ = std::fmod(powerDemoTime_ + seconds, kPowerDemoSeconds);
  const float fromRest = std::min(powerDemoTime_, kPowerDemoSeconds - powerDemoTime_);
  Screen().panels.powerBar->SetHitPercent(fromRest / (kPowerDemoSeconds / 2));
}

// The struck ball's line shows.
bool TeachDeskLayer::AimsAtBall() { return Screen().aim.segments.back()->IsVisible(); }

void TeachDeskLayer::Update(float seconds) {
  DeskLayer::Update(seconds);
  // The end goes first and its flag lets it through once, so later frames do not stack further
  // layers.
  if (Teaching().targetPotted && !endShown_) {
    ShowEnd();
  } else if (Stage() == TeachStage::Swing) {
    // The cue is being turned by an action, so the aimer has to follow it every frame.
    I_SetAimerPos();
  } else if (Stage() == TeachStage::Aim || Stage() == TeachStage::AimAgain) {
    if (AimsAtBall()) Post(TeachStage::Power);
  } else if (Stage() == TeachStage::Power) {
    RunPowerDemo(seconds);
    if (!AimsAtBall()) Post(TeachStage::AimAgain);
  }
}

bool TeachDeskLayer::V_DoCueHit() {
  // The lesson plays with fixed figures of 85 whichever cue is equipped. They are set before the
  // shot is packed from the game base.
  Rules().SetCurCueProp(UserDoc().GetCurEquipProp(PropItemType::Cue), kCuePercent, kCuePercent);
  Rules().SetCurRealCueProp(kCuePercent, kCuePercent);
  const wire::Bytes shot = rules::PackShot(*Rules().GetKqGameBase());
  // The packed shot goes to the rules here as a step of seat 0, in the package type that belongs
  // to the table's game.
  if (IsSnooker()) {
    Rules().Step(kPlayerSeat, MPLOGIC_SKQ::SkqStepPackage{.kind = MPLOGIC_SKQ::SkqStepKind::Shot, .data = shot});
  } else {
    Rules().Step(kPlayerSeat, MPLOGIC_JKQ::JkqStepPackage{.kind = MPLOGIC_JKQ::JkqStepKind::Shot, .data = shot});
  }
  StopAndHide(hints_.arrow);
  return true;
}

bool TeachDeskLayer::V_StopStepLogic() {
  DeskLayer::V_StopStepLogic();
  // Snooker also reaches this check through V_SnookerBallStop.
  RetryUnlessPotted();
  return true;
}

void TeachDeskLayer::RetryUnlessPotted() {
  // Nothing to do after a pot, since Update sees the same flag and shows the end.
  if (Teaching().targetPotted) return;
  // Set before the post, because the tip for Aim is chosen by it.
  missedShot_ = true;
  Post(TeachStage::Aim);
}

void TeachDeskLayer::ShowEnd() {
  endShown_ = true;
  hints_.titleBar->SetVisible(true);
  hints_.tipBar->SetVisible(false);
  // A player still in the lobby's lesson gets the award window, far above the hints; others get
  // the closing talk.
  if (UserDoc().getLobbyTeach()) {
    AddChild(TeachTalkLayer::create(true), kAwardZ);
  } else {
    AddChild(TeachTalkLayer::create(false), kHintZ)->SetTalkStage(TeachTalkStage::End);
  }
}
