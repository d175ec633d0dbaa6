// The high-cue tutorial's stage script.
#include "desk/controls/FineTuningPanel.h"
#include "desk/controls/HitSetPragmaLayer.h"
#include "framework/core/Notification.h"
#include "framework/ui/UiKit.h"
#include "teach/senior/SeniorTeachDesks.h"
#include "teach/senior/SeniorTeachTalkLayer.h"

using namespace engine;

namespace {

// TellControls casts these numbers to HighCueStage for the picker and the wheels, so both lists
// must agree. 0 must stay unused, as it means no change of stage.
enum SeniorTeachHighCueStage : std::uint8_t {
  kNone = 200,
  kRack = 201,
  kPlainShot = 202,
  kWatch = 203,
  kRerack = 204,
  kLine = 205,
  kOpenPicker = 206,
  kPickSpin = 207,
  kFollowShot = 208,
  kWatchFollow = 209,
  kFineAim = 210,
  kLastShot = 211,
};

constexpr char kPrefix[] = "SeniorTeachHighCueMsg_";
// A suffix is a name and not a number: "0" racks, "01" asks for the plain shot and "1" shows the
// line.
constexpr TeachStageName kStageNames[] = {{"0", kRack},        {"01", kPlainShot}, {"02", kWatch},   {"03", kRerack},
                                          {"1", kLine},        {"2", kOpenPicker}, {"3", kPickSpin}, {"4", kFollowShot},
                                          {"5", kWatchFollow}, {"6", kFineAim},    {"7", kLastShot}};
constexpr int kLastShotBall = 8;
constexpr TeachBallSpot kBalls[] = {
    {kCueBall, {{30, 25}, {30, 25}, {30, 25}}},
    {4, {{130, 65}, {130, 65}, {130, 65}}},
    {kLastShotBall, {{330, 60}, {330, 60}, {310, 65}}},
    {9, {{305, 35}, {305, 35}, {285, 40}}},
    {11, {{306, 72}, {306, 72}, {286, 75}}},
};
// From the table's centre.
constexpr ByLayout<Vec2> kFirstAim{{130, 63}, {130, 63}, {135, 65}};
// The aim that the fine-tuning stage starts from, which the player then has to turn onto the
// dotted line.
constexpr ByLayout<Vec2> kFineAimTarget{{320, -55}, {320, -55}, {370, 30}};
constexpr ByLayout<float> kDottedLineDegrees{64.5F, 64.5F, 85};
constexpr float kRotateLineDegrees = -60;
constexpr Vec2 kLoopCenter{150, 0};
constexpr float kLoopRadius = 90;
constexpr float kLastShotPower = 0.3F;

// The base holds this by reference, so it needs static storage. With ownsTouches true the desk
// refuses touches while a shot runs and asks StageAfterTouch about the others.
constexpr SeniorTeachScript kScript{.name = SeniorTeachHighCueDesk::kName,
                                    .prefix = kPrefix,
                                    .noStage = kNone,
                                    .firstStage = kRack,
                                    .stageNames = kStageNames,
                                    .rack = kBalls,
                                    .forcePercent = 85,
                                    .spinPercent = 85,
                                    .narrowBelow = 520,
                                    .wide = 620,
                                    .textWidth = 600,
                                    .tipRestY = -130,
                                    .ownsTouches = true};

}  // namespace

SeniorTeachHighCueDesk::SeniorTeachHighCueDesk() : SeniorTeachDesk(kScript) {}

Ref<Scene> SeniorTeachHighCueDesk::scene() { return MakeSeniorTeachScene(Create<SeniorTeachHighCueDesk>(), kName); }

bool SeniorTeachHighCueDesk::Init() {
  // The base goes first: if it fails, nothing of this desk is set up.
  if (!SeniorTeachDesk::Init()) return false;
  addListFile("NormalTex.bundle/TeachGame/TeachGame.plist");
  barArmed_ = false;
  return true;
}

Ref<SeniorTeachTalkLayer> SeniorTeachHighCueDesk::MakeTalkLayer() { return SeniorTeachTalkLayer2::create(); }

void SeniorTeachHighCueDesk::SetUpStage(std::uint8_t stage) {
  switch (stage) {
    case kRack:
      Rack(true);
      // Goes on to kPlainShot through the desk's own notification, and returns so that no tip is
      // shown for the rack itself.
      return PushNotification(std::string(kPrefix) + "01", "");
    case kPlainShot:
      ShowPowerBar();
      ShowCueArm();
      AimAt(kFirstAim());
      PointAtPowerBar();
      break;
    case kRerack:
      // Balls only: the desk state, cue and aim stay as they are, which is why kOpenPicker shows
      // the cue and aims again.
      Rack(false);
      break;
    case kLine:
      ShowLine(Marks().dottedLine, TableCenter() + Vec2(0, 20), -90);
      // No new tip, so the bar keeps the text of the stage before.
      return;
    case kOpenPicker:
      ShowPowerBar();
      ShowCueArm();
      AimAt(kFirstAim());
      Marks().dottedLine->SetVisible(false);
      PointAtButton();
      break;
    case kPickSpin:
      return ButtonDone();
    case kFollowShot:
      PointAtPowerBar();
      State().SetStoredState(DeskStateType::Aiming);
      break;
    case kFineAim:
      ShowFineAim();
      break;
    case kLastShot:
      Marks().rotateLine->SetVisible(false);
      Marks().dottedLine->SetVisible(false);
      for (FineTuningPanel* wheel : {Screen().panels.leftWheel, Screen().panels.rightWheel}) {
        wheel->SetTeachStage(HighCueStage::LastShot);
      }
      ShowWheels(false);
      // The finger that turned the aim may still be down. Until it lifts, PassesTouch keeps
      // touches from the table view and so from the bar.
      barArmed_ = false;
      PointAtPowerBar();
      break;
    default:
      break;
  }
  // Stages without a case of their own, such as kWatch and kWatchFollow, come here just to change
  // the tip.
  ShowTip();
}

void SeniorTeachHighCueDesk::ShowFineAim() {
  Flags().touchEnabled = true;
  ShowPowerBar();
  ShowCueArm();
  AimAt(kFineAimTarget());
  // Asks where the ball is now and not where it was racked, since the follow shot came before and
  // nothing has racked the balls again.
  const Vec2 ball = Rules().GetBallViewPos(kLastShotBall);
  ShowLine(Marks().dottedLine, ball, kDottedLineDegrees());
  ShowLine(Marks().rotateLine, ball, kRotateLineDegrees);
  const Vec2 center = TableCenter() + kLoopCenter;
  // Runs between x 60 and x 240 from the table's centre. TraceLoop bends it by a quarter of those
  // 180, so its control points lie 45 to either side.
  TraceLoop(center - Vec2(kLoopRadius, 0), center + Vec2(kLoopRadius, 0));
  // Has to follow the choice of picture and place, and is set for both layouts, because TraceLoop
  // leaves the finger's mirroring as it finds it.
  Marks().finger->SetFlippedX(IsTallLayout());
  // Both wheels learn the stage before they are shown; TellControls sends it to them once more
  // after the set-up.
  for (FineTuningPanel* wheel : {Screen().panels.leftWheel, Screen().panels.rightWheel}) {
    wheel->SetTeachStage(HighCueStage::FineAim);
  }
  ShowWheels(true);
}

// kOpenPicker and kFollowShot borrow the low-cue tutorial's texts, so a change to those shows in
// both tutorials.
const char* SeniorTeachHighCueDesk::TipKey(std::uint8_t stage) const {
  switch (stage) {
    case kPlainShot:
      return "KEY_SENIORTEACH_HIGHCUE_TIPSTR_2";
    case kWatch:
      return "KEY_SENIORTEACH_HIGHCUE_TIPSTR_3";
    case kRerack:
      return "KEY_SENIORTEACH_HIGHCUE_TIPSTR_4";
    case kOpenPicker:
      return "KEY_SENIORTEACH_LOWCUE_TIPSTR_2";
    case kFollowShot:
      return "KEY_SENIORTEACH_LOWCUE_TIPSTR_4";
    case kWatchFollow:
      return "KEY_SENIORTEACH_HIGHCUE_TIPSTR_5";
    case kFineAim:
      return "KEY_SENIORTEACH_HIGHCUE_TIPSTR_6";
    case kLastShot:
      return "KEY_SENIORTEACH_HIGHCUE_TIPSTR_7";
    default:
      return nullptr;
  }
}

// The stage's power, whatever the bar shows; the cue's factors were cleared by the last shot.
bool SeniorTeachHighCueDesk::V_DoCueHit() {
  // Must come before the base call, which strikes the ball at once.
  SetCueFactors();
  return SeniorTeachDesk::V_DoCueHit();
}

float SeniorTeachHighCueDesk::ShotPower(std::uint8_t stage) const { return stage == kLastShot ? kLastShotPower : 1; }

std::uint8_t SeniorTeachHighCueDesk::StageAfterStrike(std::uint8_t stage) {
  // These two stages last until the balls stop, so no EnterStage comes at the strike to stop the
  // finger. kFollowShot moves on at once, and EnterStage stops it there.
  if (stage == kPlainShot || stage == kLastShot) StopFinger();
  return stage == kFollowShot ? kWatchFollow : 0;
}

void SeniorTeachHighCueDesk::AfterShot(std::uint8_t stage) {
  // The plain shot's stage ends only here, so its tip stays up while the balls roll; a touch can
  // then lead on from kWatch.
  if (stage == kPlainShot) EnterStage(kWatch);
  if (stage == kLastShot) ShowEndTalk();
}

// Touches lead from 203 to 204 and on to 206, and later from 209 to 210; kLine is left out and
// needs its notification. The base asks only between shots, so a touch during the follow shot
// can't skip kWatchFollow.
std::uint8_t SeniorTeachHighCueDesk::StageAfterTouch(std::uint8_t stage) {
  if (stage == kWatch) return kRerack;
  if (stage == kRerack) return kOpenPicker;
  if (stage == kWatchFollow) return kFineAim;
  return 0;
}

// The touch that turned the aim onto the line goes on after the last stage has begun; the bar must not take it.
bool SeniorTeachHighCueDesk::PassesTouch() { return Stage() != kLastShot || barArmed_; }

void SeniorTeachHighCueDesk::TouchEnded() {
  // The first touch to end in the last stage arms the bar, so the next one to begin reaches it.
  if (Stage() == kLastShot) barArmed_ = true;
}

void SeniorTeachHighCueDesk::TellControls(std::uint8_t stage) {
  State().Gates().highCueGate = stage;
  Screen().panels.hitPragma->TeachStages().highCue = static_cast<HighCueStage>(stage);
  for (FineTuningPanel* wheel : {Screen().panels.leftWheel, Screen().panels.rightWheel}) {
    wheel->SetTeachStage(static_cast<HighCueStage>(stage));
  }
}
